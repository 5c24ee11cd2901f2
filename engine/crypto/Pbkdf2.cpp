#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <limits>
#include <stdexcept>

namespace engine::crypto {
namespace {

constexpr std::size_t kIntMax = std::numeric_limits<int>::max();

}  // namespace

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
    if (iterations < 1) {
        throw std::invalid_argument("Pbkdf2HmacSha1: iterations must be positive");
    }
    if (password.size() > kIntMax || salt.size() > kIntMax || length > kIntMax) {
        throw std::invalid_argument("Pbkdf2HmacSha1: input too long");
    }
    Bytes key(length);
    if (length == 0) {
        return key;
    }
    // OpenSSL wants non-null pointers even for empty inputs.
    static const std::uint8_t kEmpty = 0;
    const char* pass = password.empty() ? "" : password.data();
    const std::uint8_t* saltData = salt.empty() ? &kEmpty : salt.data();
    if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltData,
                          static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), key.data()) != 1) {
        throw std::runtime_error("Pbkdf2HmacSha1: key derivation failed");
    }
    return key;
}

}  // namespace engine::crypto

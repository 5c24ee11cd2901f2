#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine::crypto {

void SecureRandom(std::span<std::uint8_t> out) {
    constexpr std::size_t kChunk = std::numeric_limits<int>::max();
    while (!out.empty()) {
        const std::size_t n = std::min(out.size(), kChunk);
        if (RAND_bytes(out.data(), static_cast<int>(n)) != 1) {
            throw std::runtime_error("SecureRandom: no random bytes available");
        }
        out = out.subspan(n);
    }
}

Bytes SecureRandomBytes(std::size_t n) {
    Bytes bytes(n);
    SecureRandom(bytes);
    return bytes;
}

}  // namespace engine::crypto

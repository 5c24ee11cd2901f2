#pragma once
// The store payload: salt (32) ‖ vector (32) ‖ Rijndael-256/256 CBC ciphertext with PKCS#7,
// keyed by PBKDF2-HMAC-SHA1 of the store key phrase and the salt. Salt and vector are fresh
// secure random bytes for every encryption.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Rijndael256.h"

namespace Orvanta {

// A payload that cannot be decrypted: too short, a bad length, wrong phrase or padding, bad
// Base64; or no key phrase configured.
class EncryptorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Encryptor {
public:
    static constexpr int Keysize = static_cast<int>(engine::crypto::Rijndael256::kKeySize * 8);
    static constexpr int DerivationIterations = 1000;
    static constexpr std::size_t kSaltSize = 32;
    static constexpr std::size_t kVectorSize = engine::crypto::Rijndael256::kBlockSize;
    static constexpr std::size_t kBlockSize = engine::crypto::Rijndael256::kBlockSize;

    // With the configured key phrase (KeyPhrase).
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plainBytes);
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> encryptedBytes);
    // Base64 of Encrypt of the text's UTF-8 bytes, and back.
    static std::string Encrypt(std::string_view plainText);
    static std::string Decrypt(std::string_view encryptedText);

    static std::vector<std::uint8_t> Generate256BitsOfRandomEntropy();

    // Explicit phrase, salt and vector (tools, byte-exact tests).
    static std::vector<std::uint8_t> EncryptWith(std::string_view phrase,
                                                 std::span<const std::uint8_t> salt,
                                                 std::span<const std::uint8_t> vector,
                                                 std::span<const std::uint8_t> plainBytes);
    static std::vector<std::uint8_t> DecryptWith(std::string_view phrase,
                                                 std::span<const std::uint8_t> encryptedBytes);
};

}  // namespace Orvanta

#include "sdk/store/Encryptor.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Rijndael256.h"
#include "engine/crypto/SecureRandom.h"
#include "sdk/store/KeyPhrase.h"

namespace Orvanta {

namespace {

std::vector<std::uint8_t> DeriveKey(std::string_view phrase, std::span<const std::uint8_t> salt) {
    return engine::crypto::Pbkdf2HmacSha1(phrase, salt, Encryptor::DerivationIterations,
                                          Encryptor::Keysize / 8);
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<std::uint8_t> Encryptor::EncryptWith(std::string_view phrase,
                                                 std::span<const std::uint8_t> salt,
                                                 std::span<const std::uint8_t> vector,
                                                 std::span<const std::uint8_t> plainBytes) {
    auto key = DeriveKey(phrase, salt);
    auto cipher = engine::crypto::Rijndael256::CbcEncrypt(key, vector, plainBytes);
    std::vector<std::uint8_t> payload;
    payload.reserve(salt.size() + vector.size() + cipher.size());
    payload.insert(payload.end(), salt.begin(), salt.end());
    payload.insert(payload.end(), vector.begin(), vector.end());
    payload.insert(payload.end(), cipher.begin(), cipher.end());
    return payload;
}

std::vector<std::uint8_t> Encryptor::DecryptWith(std::string_view phrase,
                                                 std::span<const std::uint8_t> encryptedBytes) {
    constexpr std::size_t kHead = kSaltSize + kVectorSize;
    if (encryptedBytes.size() < kHead + kBlockSize ||
        (encryptedBytes.size() - kHead) % kBlockSize != 0) {
        throw EncryptorError("payload of a bad length");
    }
    auto salt = encryptedBytes.first(kSaltSize);
    auto vector = encryptedBytes.subspan(kSaltSize, kVectorSize);
    auto plain = engine::crypto::Rijndael256::CbcDecrypt(DeriveKey(phrase, salt), vector,
                                                         encryptedBytes.subspan(kHead));
    if (!plain) {
        throw EncryptorError("payload padding invalid (damaged, or another key phrase)");
    }
    return std::move(*plain);
}

std::vector<std::uint8_t> Encryptor::Encrypt(std::span<const std::uint8_t> plainBytes) {
    auto salt = Generate256BitsOfRandomEntropy();
    auto vector = Generate256BitsOfRandomEntropy();
    return EncryptWith(KeyPhrase::Get(), salt, vector, plainBytes);
}

std::vector<std::uint8_t> Encryptor::Decrypt(std::span<const std::uint8_t> encryptedBytes) {
    return DecryptWith(KeyPhrase::Get(), encryptedBytes);
}

std::string Encryptor::Encrypt(std::string_view plainText) {
    return engine::crypto::Base64Encode(Encrypt(AsBytes(plainText)));
}

std::string Encryptor::Decrypt(std::string_view encryptedText) {
    auto bytes = engine::crypto::Base64Decode(encryptedText);
    if (!bytes) {
        throw EncryptorError("payload text is not Base64");
    }
    auto plain = Decrypt(std::span<const std::uint8_t>(*bytes));
    return std::string(plain.begin(), plain.end());
}

std::vector<std::uint8_t> Encryptor::Generate256BitsOfRandomEntropy() {
    return engine::crypto::SecureRandomBytes(32);
}

}  // namespace Orvanta

// libFuzzer target over the store's payload layer in front of the stream reader: the input is
// read as a store file (salt, vector, ciphertext), as the Base64 text of a preference entry,
// and as plaintext blocks (with and without valid padding) encrypted under a known key, so
// that the padding check and the stream reader see chosen bytes. Each must read into a table
// or fail with the layer's own errors.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Rijndael256.h"
#include "sdk/store/Encryptor.h"
#include "sdk/store/GameConfig.h"
#include "sdk/store/KeppaUtils.h"
#include "sdk/store/NrbfError.h"
#include "sdk/store/RecordRegistry.h"
#include "sdk/store/TypeMismatchError.h"

namespace {

using Orvanta::Encryptor;
using Bytes = std::vector<std::uint8_t>;

// The phrase of the store fixtures, so that they decrypt as seeds.
constexpr std::string_view kPhrase = "TestPhrase0123456789";

void ReadPayload(std::span<const std::uint8_t> payload) {
    try {
        (void)Orvanta::KeppaUtils::Deserialize(Encryptor::DecryptWith(kPhrase, payload));
    } catch (const Orvanta::EncryptorError&) {
    } catch (const Orvanta::NrbfError&) {
    } catch (const Orvanta::TypeMismatchError&) {
    }
}

// Salt and vector of zeros, then the blocks CBC-encrypted as they are (no padding added).
Bytes EncryptRaw(Bytes plain) {
    static const Bytes salt(Encryptor::kSaltSize, 0);
    static const Bytes key = engine::crypto::Pbkdf2HmacSha1(
        kPhrase, salt, Encryptor::DerivationIterations, Encryptor::Keysize / 8);
    static const engine::crypto::Rijndael256 cipher{std::span<const std::uint8_t, 32>(key)};
    constexpr std::size_t kBlock = Encryptor::kBlockSize;
    plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock);
    Bytes payload(salt);
    payload.resize(salt.size() + Encryptor::kVectorSize, 0);
    std::uint8_t chain[kBlock] = {};
    for (std::size_t at = 0; at < plain.size(); at += kBlock) {
        for (std::size_t i = 0; i < kBlock; ++i) {
            chain[i] ^= plain[at + i];
        }
        cipher.EncryptBlock(chain, chain);
        payload.insert(payload.end(), chain, chain + kBlock);
    }
    return payload;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        Orvanta::RecordRegistry::Global().Add<Orvanta::GameConfig>();
        return true;
    }();
    (void)registered;
    const std::span<const std::uint8_t> input(data, size);

    ReadPayload(input);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto decoded = engine::crypto::Base64Decode(text)) {
        ReadPayload(*decoded);
    }
    if (size > 0) {
        // The first byte chooses: odd pads the rest as the writer does, even keeps its bytes.
        Bytes plain(input.begin() + 1, input.end());
        if (data[0] & 1) {
            const std::size_t pad = Encryptor::kBlockSize - plain.size() % Encryptor::kBlockSize;
            plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));
        }
        if (!plain.empty()) {
            ReadPayload(EncryptRaw(std::move(plain)));
        }
    }
    return 0;
}

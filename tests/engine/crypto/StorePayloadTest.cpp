// The primitives composed as the store uses them, checked against files written by a peer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Rijndael256.h"
#include "tests/engine/crypto/CipherPathTest.h"
#include "tests/engine/crypto/CryptoTestUtil.h"

namespace engine::crypto {
namespace {

constexpr std::size_t kSaltSize = 32, kIvSize = 32, kHeaderSize = kSaltSize + kIvSize;
constexpr const char* kPhrase = "TestPhrase0123456789";

std::string Fixture(const char* name) {
    return std::string(FF_SOURCE_DIR "/tests/fixtures/store/") + name;
}

struct Payload {
    std::span<const std::uint8_t> salt, iv, cipher;
};

Payload Split(const Bytes& file) {
    const std::span<const std::uint8_t> all(file);
    return {all.first(kSaltSize), all.subspan(kSaltSize, kIvSize), all.subspan(kHeaderSize)};
}

// The peer's files, through each of the cipher's implementations.
class StorePayload : public test::CipherPathTest {};
INSTANTIATE_CIPHER_PATHS(StorePayload);

TEST_P(StorePayload, FixedSaltFileDecryptsAndReencryptsByteExactly) {
    const Bytes file = test::ReadFile(Fixture("alltypes.fixed.keppa"));
    const Bytes plain = test::ReadFile(Fixture("alltypes.bin"));
    ASSERT_GT(file.size(), kHeaderSize);
    const Payload p = Split(file);
    for (std::size_t i = 0; i < kHeaderSize; ++i) {
        ASSERT_EQ(file[i], i) << "fixture header byte " << i;
    }
    const Bytes key = Pbkdf2HmacSha1(kPhrase, p.salt, 1000, 32);
    EXPECT_EQ(Rijndael256::CbcDecrypt(key, p.iv, p.cipher, path()), plain);
    const Bytes cipher = Rijndael256::CbcEncrypt(key, p.iv, plain, path());
    EXPECT_TRUE(std::equal(cipher.begin(), cipher.end(), p.cipher.begin(), p.cipher.end()));
}

TEST_P(StorePayload, RandomSaltFileDecryptsOnlyWithItsPhrase) {
    const Bytes file = test::ReadFile(Fixture("alltypes.keppa"));
    const Bytes plain = test::ReadFile(Fixture("alltypes.bin"));
    ASSERT_GT(file.size(), kHeaderSize);
    const Payload p = Split(file);
    EXPECT_EQ(
        Rijndael256::CbcDecrypt(Pbkdf2HmacSha1(kPhrase, p.salt, 1000, 32), p.iv, p.cipher, path()),
        plain);
    const auto wrong = Rijndael256::CbcDecrypt(
        Pbkdf2HmacSha1("TestPhrase0123456788", p.salt, 1000, 32), p.iv, p.cipher, path());
    EXPECT_NE(wrong, plain);
}

}  // namespace
}  // namespace engine::crypto

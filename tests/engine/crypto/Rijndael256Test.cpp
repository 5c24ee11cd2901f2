#include "engine/crypto/Rijndael256.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "tests/engine/crypto/McryptOracle.h"

namespace engine::crypto {
namespace {

Bytes RandomBytes(std::mt19937& rng, std::size_t n) {
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes out(n);
    for (auto& b : out) {
        b = static_cast<std::uint8_t>(byte(rng));
    }
    return out;
}

// A one-block ciphertext that decrypts to exactly `last`: drop the padding block CBC adds.
Bytes CipherOfLastBlock(const Bytes& key, const Bytes& iv, const Bytes& last) {
    Bytes cipher = Rijndael256::CbcEncrypt(key, iv, last);
    cipher.resize(Rijndael256::kBlockSize);
    return cipher;
}

TEST(Rijndael256Cbc, MatchesMcryptAndRoundTripsOnRandomInputs) {
    if (!test::McryptCbcEncrypt(Bytes(32), Bytes(32), {})) {
        GTEST_SKIP() << "libmcrypt rijndael-256 not available";
    }
    std::mt19937 rng(20240531);
    std::uniform_int_distribution<std::size_t> length(0, 200);
    for (int i = 0; i < 300; ++i) {
        const Bytes key = RandomBytes(rng, 32), iv = RandomBytes(rng, 32);
        const Bytes plain = RandomBytes(rng, length(rng));
        const Bytes cipher = Rijndael256::CbcEncrypt(key, iv, plain);
        ASSERT_EQ(cipher, *test::McryptCbcEncrypt(key, iv, plain)) << "length " << plain.size();
        ASSERT_EQ(Rijndael256::CbcDecrypt(key, iv, cipher), plain) << "length " << plain.size();
    }
}

TEST(Rijndael256Cbc, PadsWithOneToThirtyTwoBytes) {
    const Bytes key(32, 0x11), iv(32, 0x22);
    for (std::size_t n : {0u, 1u, 31u, 32u, 33u, 64u}) {
        const Bytes plain(n, 0xab);
        const Bytes cipher = Rijndael256::CbcEncrypt(key, iv, plain);
        EXPECT_EQ(cipher.size(), (n / 32 + 1) * 32) << n;
        EXPECT_EQ(Rijndael256::CbcDecrypt(key, iv, cipher), plain) << n;
    }
}

TEST(Rijndael256Cbc, EncryptBlockAndDecryptBlockWorkInPlace) {
    std::mt19937 rng(7);
    const Bytes key = RandomBytes(rng, 32);
    const Rijndael256 cipher(std::span<const std::uint8_t, 32>(key.data(), 32));
    const Bytes plain = RandomBytes(rng, 32);
    Bytes block = plain;
    cipher.EncryptBlock(block.data(), block.data());
    EXPECT_NE(block, plain);
    cipher.DecryptBlock(block.data(), block.data());
    EXPECT_EQ(block, plain);
}

TEST(Rijndael256Cbc, RejectsCiphertextOfBadLength) {
    const Bytes key(32), iv(32);
    for (std::size_t n : {0u, 1u, 31u, 33u, 63u}) {
        EXPECT_EQ(Rijndael256::CbcDecrypt(key, iv, Bytes(n)), std::nullopt) << n;
    }
}

TEST(Rijndael256Cbc, ChecksEveryPaddingByte) {
    const Bytes key(32, 0x5a), iv(32, 0xa5);
    struct Case {
        const char* name;
        Bytes last;
        std::optional<std::size_t> plainSize;
    };
    auto block = [](std::uint8_t fill, std::uint8_t lastByte) {
        Bytes b(32, fill);
        b.back() = lastByte;
        return b;
    };
    Bytes fullPadFirstWrong(32, 32);
    fullPadFirstWrong.front() = 31;
    Bytes twoBytesOneWrong = block(0, 2);  // ...00 02: the second padding byte is not 2
    const Case cases[] = {
        {"zero pad byte", block(0, 0), std::nullopt},
        {"pad byte above block", block(33, 33), std::nullopt},
        {"pad byte 255", block(0xff, 0xff), std::nullopt},
        {"short run", twoBytesOneWrong, std::nullopt},
        {"full block, first byte wrong", fullPadFirstWrong, std::nullopt},
        {"one pad byte", block(7, 1), 31},
        {"full block of 32", Bytes(32, 32), 0},
    };
    for (const Case& c : cases) {
        const auto plain = Rijndael256::CbcDecrypt(key, iv, CipherOfLastBlock(key, iv, c.last));
        if (!c.plainSize) {
            EXPECT_EQ(plain, std::nullopt) << c.name;
            continue;
        }
        ASSERT_TRUE(plain) << c.name;
        EXPECT_EQ(*plain, Bytes(c.last.begin(), c.last.begin() + *c.plainSize)) << c.name;
    }
}

TEST(Rijndael256Cbc, ThrowsOnWrongKeyOrIvSize) {
    const Bytes good(32), shortOne(16), longOne(33), cipher(32);
    for (const Bytes* key : {&good, &shortOne, &longOne}) {
        for (const Bytes* iv : {&good, &shortOne, &longOne}) {
            if (key == &good && iv == &good) {
                continue;
            }
            EXPECT_THROW(Rijndael256::CbcEncrypt(*key, *iv, cipher), std::invalid_argument);
            EXPECT_THROW(Rijndael256::CbcDecrypt(*key, *iv, cipher), std::invalid_argument);
        }
    }
}

}  // namespace
}  // namespace engine::crypto

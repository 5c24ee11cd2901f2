#include "engine/crypto/Rijndael256.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <stdexcept>

#include "tests/engine/crypto/CipherPathTest.h"
#include "tests/engine/crypto/CryptoTestUtil.h"
#include "tests/engine/crypto/McryptOracle.h"

namespace engine::crypto {
namespace {

using Path = Rijndael256::Path;

Bytes RandomBytes(std::mt19937& rng, std::size_t n) {
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes out(n);
    for (auto& b : out) {
        b = static_cast<std::uint8_t>(byte(rng));
    }
    return out;
}

Bytes Counting(std::size_t n, int first, int step) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = static_cast<std::uint8_t>(first + step * static_cast<int>(i));
    }
    return out;
}

// A one-block ciphertext that decrypts to exactly `last`: drop the padding block CBC adds.
Bytes CipherOfLastBlock(const Bytes& key, const Bytes& iv, const Bytes& last, Path path) {
    Bytes cipher = Rijndael256::CbcEncrypt(key, iv, last, path);
    cipher.resize(Rijndael256::kBlockSize);
    return cipher;
}

// Every behaviour of the cipher, once for each implementation.
class Rijndael256Cbc : public test::CipherPathTest {};
INSTANTIATE_CIPHER_PATHS(Rijndael256Cbc);

// Written by libmcrypt's rijndael-256 in CBC mode over the PKCS#7-padded input. The lengths give
// one to seven blocks, so the AES-NI decryption runs both its four-block groups and its tail.
TEST_P(Rijndael256Cbc, MatchesKnownVectors) {
    struct Vector {
        const char* name;
        Bytes key, iv, plain;
        const char* cipher;
    };
    const Vector vectors[] = {
        {"empty, counting key",
         Counting(32, 0, 1),
         Counting(32, 0x20, 1),
         {},
         "623d2bd4ca3796dc3d02ecf2f37fb637fd3da58509cebb67ab9265b04db51e7d"},
        {"one byte, zero key and iv", Bytes(32), Bytes(32), Bytes{0x61},
         "4e827128a1faa63ea68a30d9826456d227a9ee11dd9abc045c0199dd2f203d74"},
        {"two blocks", Counting(32, 0xff, -1), Counting(32, 0x80, 3), Counting(33, 0x10, 7),
         "391c644bae7cb30c89dad3e0c6ae0f594258bd2737651043cc7eef4171eed3cc"
         "5da1a2a99517ef570ed545d81462bc38197dd9700cca684f9c7ab5e8e05902c7"},
        {"four blocks", Counting(32, 0x5a, 0x33), Counting(32, 0xc3, 0x11), Counting(127, 0, 1),
         "6c2643a9ad4315feddb7ed35d7a28b1c600dbea70d82f427149dc0c3e96f4c56"
         "bcd63461cdff9f0369a8a179f21eb8bcf9f01b9d61f550132f3236f5ad53bc83"
         "d2f94c435315a1a297fc1e9a2d2925d7f9ec5740f29e7267a3da8a7efe862c21"
         "438f633a1744970a542f21543ecaf4c6876c7a8c4a365371df0c9f2f3c59f01f"},
        {"seven blocks", Counting(32, 0x01, 0x65), Counting(32, 0xfe, 0x2d),
         Counting(200, 0x42, 131),
         "6c49e0ff123d7427d7fcd29ab5241a93a0ff61e9a74d77690bd4ca0051ae0351"
         "64f68ad0555984391b7d9dfa53de8c68326ede946ea18f0645f78cab00a01b38"
         "cc15bcff40fbd85647070ad0558d359ae7cba19efe66f453eb64a5b1c95b7a1d"
         "d97ada15e9e857411b05986c1ad8640fb7942ecc3c5675d4da38c2505688177b"
         "d79eab7a7c1d1c2028ce7b28c3428819bca1bf7cb78e5e2d386ef2ca85f8cc9a"
         "66d4ea69183a3e7ccd1a0d3f2258b40e75227a3bfddc1d12854b7159e27073c9"
         "7312d558f2204a8956e26a3ab4dc40a85784dcfcd0d4501ea25dd29e12f5a848"},
    };
    for (const Vector& v : vectors) {
        const Bytes cipher = test::FromHex(v.cipher);
        EXPECT_EQ(Rijndael256::CbcEncrypt(v.key, v.iv, v.plain, path()), cipher) << v.name;
        EXPECT_EQ(Rijndael256::CbcDecrypt(v.key, v.iv, cipher, path()), v.plain) << v.name;
    }
}

TEST_P(Rijndael256Cbc, MatchesMcryptAndRoundTripsOnRandomInputs) {
    if (!test::McryptCbcEncrypt(Bytes(32), Bytes(32), {})) {
        GTEST_SKIP() << "libmcrypt rijndael-256 not available";
    }
    std::mt19937 rng(20240531);
    std::uniform_int_distribution<std::size_t> length(0, 200);
    for (int i = 0; i < 300; ++i) {
        const Bytes key = RandomBytes(rng, 32), iv = RandomBytes(rng, 32);
        const Bytes plain = RandomBytes(rng, length(rng));
        const Bytes cipher = Rijndael256::CbcEncrypt(key, iv, plain, path());
        ASSERT_EQ(cipher, *test::McryptCbcEncrypt(key, iv, plain)) << "length " << plain.size();
        ASSERT_EQ(Rijndael256::CbcDecrypt(key, iv, cipher, path()), plain)
            << "length " << plain.size();
    }
}

TEST_P(Rijndael256Cbc, PadsWithOneToThirtyTwoBytes) {
    const Bytes key(32, 0x11), iv(32, 0x22);
    for (std::size_t n : {0u, 1u, 31u, 32u, 33u, 64u}) {
        const Bytes plain(n, 0xab);
        const Bytes cipher = Rijndael256::CbcEncrypt(key, iv, plain, path());
        EXPECT_EQ(cipher.size(), (n / 32 + 1) * 32) << n;
        EXPECT_EQ(Rijndael256::CbcDecrypt(key, iv, cipher, path()), plain) << n;
    }
}

TEST_P(Rijndael256Cbc, EncryptBlockAndDecryptBlockWorkInPlace) {
    std::mt19937 rng(7);
    const Bytes key = RandomBytes(rng, 32);
    const Rijndael256 cipher(std::span<const std::uint8_t, 32>(key.data(), 32), path());
    const Bytes plain = RandomBytes(rng, 32);
    Bytes block = plain;
    cipher.EncryptBlock(block.data(), block.data());
    EXPECT_NE(block, plain);
    cipher.DecryptBlock(block.data(), block.data());
    EXPECT_EQ(block, plain);
}

TEST_P(Rijndael256Cbc, RejectsCiphertextOfBadLength) {
    const Bytes key(32), iv(32);
    for (std::size_t n : {0u, 1u, 31u, 33u, 63u}) {
        EXPECT_EQ(Rijndael256::CbcDecrypt(key, iv, Bytes(n), path()), std::nullopt) << n;
    }
}

TEST_P(Rijndael256Cbc, ChecksEveryPaddingByte) {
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
        const auto plain =
            Rijndael256::CbcDecrypt(key, iv, CipherOfLastBlock(key, iv, c.last, path()), path());
        if (!c.plainSize) {
            EXPECT_EQ(plain, std::nullopt) << c.name;
            continue;
        }
        ASSERT_TRUE(plain) << c.name;
        EXPECT_EQ(*plain, Bytes(c.last.begin(), c.last.begin() + *c.plainSize)) << c.name;
    }
}

TEST_P(Rijndael256Cbc, ThrowsOnWrongKeyOrIvSize) {
    const Bytes good(32), shortOne(16), longOne(33), cipher(32);
    for (const Bytes* key : {&good, &shortOne, &longOne}) {
        for (const Bytes* iv : {&good, &shortOne, &longOne}) {
            if (key == &good && iv == &good) {
                continue;
            }
            EXPECT_THROW(Rijndael256::CbcEncrypt(*key, *iv, cipher, path()), std::invalid_argument);
            EXPECT_THROW(Rijndael256::CbcDecrypt(*key, *iv, cipher, path()), std::invalid_argument);
        }
    }
}

// Longer and odd-sized inputs than the oracle test, checked path against path, block by block too.
TEST(Rijndael256Paths, AesNiAgreesWithTheTables) {
    if (!Rijndael256::Supports(Path::AesNi)) {
        GTEST_SKIP() << "no AES-NI on this processor";
    }
    std::mt19937 rng(1234);
    std::uniform_int_distribution<std::size_t> length(0, 1500);
    for (int i = 0; i < 100; ++i) {
        const Bytes key = RandomBytes(rng, 32), iv = RandomBytes(rng, 32);
        const Bytes plain = RandomBytes(rng, length(rng));
        const Bytes cipher = Rijndael256::CbcEncrypt(key, iv, plain, Path::Table);
        ASSERT_EQ(Rijndael256::CbcEncrypt(key, iv, plain, Path::AesNi), cipher) << plain.size();
        ASSERT_EQ(Rijndael256::CbcDecrypt(key, iv, cipher, Path::AesNi), plain) << plain.size();

        const std::span<const std::uint8_t, 32> keySpan(key.data(), 32);
        const Rijndael256 table(keySpan, Path::Table), aesNi(keySpan, Path::AesNi);
        Bytes byTable(32), byAesNi(32);
        table.EncryptBlock(iv.data(), byTable.data());
        aesNi.EncryptBlock(iv.data(), byAesNi.data());
        ASSERT_EQ(byAesNi, byTable);
        table.DecryptBlock(iv.data(), byTable.data());
        aesNi.DecryptBlock(iv.data(), byAesNi.data());
        ASSERT_EQ(byAesNi, byTable);
    }
}

// Guards against a build that leaves the AES-NI path out, whose tests would only ever skip.
TEST(Rijndael256Paths, AesNiIsChosenWhereTheProcessorHasIt) {
#if defined(__x86_64__) || defined(__i386__)
    const bool hasAesNi = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
#else
    const bool hasAesNi = false;
#endif
    EXPECT_TRUE(Rijndael256::Supports(Path::Table));
    EXPECT_EQ(Rijndael256::Supports(Path::AesNi), hasAesNi);
    EXPECT_EQ(Rijndael256::Fastest(), hasAesNi ? Path::AesNi : Path::Table);
    if (!hasAesNi) {
        const std::array<std::uint8_t, 32> key{};
        EXPECT_THROW(Rijndael256(key, Path::AesNi), std::invalid_argument);
    }
}

}  // namespace
}  // namespace engine::crypto

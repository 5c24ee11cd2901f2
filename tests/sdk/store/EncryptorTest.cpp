// The payload layer against the peer's fixed-salt store file, and its failure cases.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "StoreTestSupport.h"
#include "engine/crypto/Base64.h"
#include "sdk/store/Encryptor.h"
#include "sdk/store/KeppaUtils.h"

namespace Orvanta::test {
namespace {

Bytes Counting(std::uint8_t from) {
    Bytes bytes(32);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(from + i);
    }
    return bytes;
}

TEST(Encryptor, PeerStoreFilesDecryptToTheExactBuffer) {
    Bytes plain = Fixture("alltypes.bin");
    EXPECT_EQ(Encryptor::DecryptWith(kFixturePhrase, Fixture("alltypes.fixed.keppa")), plain);
    EXPECT_EQ(Encryptor::DecryptWith(kFixturePhrase, Fixture("alltypes.keppa")), plain);
    EXPECT_EQ(Encryptor::EncryptWith(kFixturePhrase, Counting(0x00), Counting(0x20), plain),
              Fixture("alltypes.fixed.keppa"));
}

TEST(Encryptor, EveryEncryptionIsFreshAndDecryptsToTheSameBytes) {
    KeyPhrase::SetOverride(kFixturePhrase);
    Bytes plain = KeppaUtils::Serialize(Hashtable());
    Bytes first = Encryptor::Encrypt(plain);
    Bytes second = Encryptor::Encrypt(plain);
    EXPECT_NE(Bytes(first.begin(), first.begin() + 32), Bytes(second.begin(), second.begin() + 32));
    EXPECT_NE(Bytes(first.begin() + 32, first.begin() + 64),
              Bytes(second.begin() + 32, second.begin() + 64));
    EXPECT_EQ(Encryptor::Decrypt(first), plain);
    EXPECT_EQ(Encryptor::Decrypt(second), plain);
    // Empty table: 256-byte buffer, 352-byte payload, 472 characters of Base64.
    EXPECT_EQ(plain.size(), 256u);
    EXPECT_EQ(first.size(), 352u);
    EXPECT_EQ(engine::crypto::Base64Encode(first).size(), 472u);
    EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt(std::string_view("text"))), "text");
    KeyPhrase::SetOverride(std::nullopt);
}

TEST(Encryptor, DamagedPayloadsFail) {
    const Bytes good = Fixture("alltypes.fixed.keppa");
    struct Case {
        const char* what;
        Bytes payload;
        const char* phrase;
    };
    Bytes flipped = good;
    flipped[good.size() - 33] ^= 0x01;  // in the next-to-last cipher block
    Bytes lastBlock = good;
    lastBlock.back() ^= 0x80;
    const Case cases[] = {
        {"byte flipped in the next-to-last block", flipped, kFixturePhrase},
        {"byte flipped in the last block", lastBlock, kFixturePhrase},
        {"truncated to a block boundary", Bytes(good.begin(), good.end() - 32), kFixturePhrase},
        {"truncated off a block boundary", Bytes(good.begin(), good.end() - 5), kFixturePhrase},
        {"shorter than 96 bytes", Bytes(good.begin(), good.begin() + 95), kFixturePhrase},
        {"salt and vector only", Bytes(good.begin(), good.begin() + 64), kFixturePhrase},
        {"another pass phrase", good, "AnotherPhrase0123456789"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(Encryptor::DecryptWith(c.phrase, c.payload), EncryptorError) << c.what;
    }
    EXPECT_THROW(Encryptor::Decrypt(std::string_view("not base64!")), EncryptorError);
}

TEST(KeyPhrase, DefaultIsA100CharacterSettingThatTheEnvironmentOverrides) {
    KeyPhrase::SetOverride(std::nullopt);
    ::unsetenv(KeyPhrase::kEnvironmentVariable);
    std::ifstream file(KeyPhrase::ConfigFile());
    auto config = nlohmann::json::parse(file, nullptr, true, true);
    std::string phrase = config.at("keyPhrase").get<std::string>();
    EXPECT_EQ(phrase.size(), 100u);
    for (char c : phrase) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(KeyPhrase::Get(), phrase);

    ::setenv(KeyPhrase::kEnvironmentVariable, kFixturePhrase, 1);
    EXPECT_EQ(KeyPhrase::Get(), kFixturePhrase);
    ::unsetenv(KeyPhrase::kEnvironmentVariable);
}

}  // namespace
}  // namespace Orvanta::test

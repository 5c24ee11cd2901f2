#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/crypto/CryptoTestUtil.h"

namespace engine::crypto {
namespace {

using test::ToBytes;

TEST(Base64, MatchesRfc4648Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(ToBytes(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), ToBytes(plain)) << encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) {
        all[i] = static_cast<std::uint8_t>(255 - i);
    }
    for (std::size_t n : {253u, 254u, 255u, 256u}) {
        const Bytes bytes(all.begin(), all.begin() + n);
        const std::string text = Base64Encode(bytes);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(Base64Decode(text), bytes) << n;
    }
}

TEST(Base64, RejectsInvalidText) {
    using namespace std::string_literals;
    const std::string cases[] = {
        "Zg",      // length not a multiple of 4
        "Zg=",     // ditto
        "Zm9vY",   // ditto
        "Zm9v\n",  // line break
        " Zm9v",   // leading space
        "Zm 9",    // inner space
        "Zm9v"s + '\0' + "Zg==",
        "Zm-_",        // URL-safe alphabet
        "Zm9*",        // foreign character
        "====",        // padding only
        "Z===",        // three padding characters
        "=Zm9",        // padding first
        "Zm=v",        // padding inside a quantum
        "Zg==Zm9v",    // padding before the end
        "Zh==",        // non-zero bits under the padding
        "Zm9=",        // ditto
        "Zm9vYg==="s,  // excess padding (and bad length)
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace engine::crypto

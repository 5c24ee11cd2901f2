#include "engine/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/crypto/CryptoTestUtil.h"

namespace engine::crypto {
namespace {

using test::FromHex;
using test::ToBytes;

// RFC 6070, without the 16777216-iteration vector (too slow for every run).
TEST(Pbkdf2HmacSha1, MatchesRfc6070Vectors) {
    using namespace std::string_literals;
    struct Case {
        std::string password, salt;
        int iterations;
        std::size_t length;
        const char* hex;
    };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pbkdf2HmacSha1(c.password, ToBytes(c.salt), c.iterations, c.length),
                  FromHex(c.hex))
            << c.password << " / " << c.iterations;
    }
}

TEST(Pbkdf2HmacSha1, LongerOutputExtendsShorterOne) {
    const Bytes salt = ToBytes("salt");
    const Bytes key32 = Pbkdf2HmacSha1("password", salt, 2, 32);
    ASSERT_EQ(key32.size(), 32u);
    EXPECT_EQ(Bytes(key32.begin(), key32.begin() + 20), Pbkdf2HmacSha1("password", salt, 2, 20));
}

TEST(Pbkdf2HmacSha1, RejectsNonPositiveIterations) {
    EXPECT_THROW(Pbkdf2HmacSha1("password", ToBytes("salt"), 0, 32), std::invalid_argument);
    EXPECT_THROW(Pbkdf2HmacSha1("password", ToBytes("salt"), -1, 32), std::invalid_argument);
}

}  // namespace
}  // namespace engine::crypto

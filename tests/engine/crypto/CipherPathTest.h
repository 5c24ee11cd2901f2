#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/crypto/Rijndael256.h"

namespace engine::crypto {

// Names the path in test output instead of its bytes.
inline void PrintTo(Rijndael256::Path path, std::ostream* out) {
    *out << (path == Rijndael256::Path::Table ? "Table" : "AesNi");
}

}  // namespace engine::crypto

namespace engine::crypto::test {

// A fixture run once for each implementation of the cipher; the AES-NI run skips where the
// processor lacks it. Instantiate with INSTANTIATE_CIPHER_PATHS(Fixture).
class CipherPathTest : public testing::TestWithParam<Rijndael256::Path> {
protected:
    void SetUp() override {
        if (!Rijndael256::Supports(GetParam())) {
            GTEST_SKIP() << "no AES-NI on this processor";
        }
    }
    Rijndael256::Path path() const { return GetParam(); }
};

inline std::string CipherPathName(const testing::TestParamInfo<Rijndael256::Path>& info) {
    return info.param == Rijndael256::Path::Table ? "Table" : "AesNi";
}

#define INSTANTIATE_CIPHER_PATHS(Fixture)                                                 \
    INSTANTIATE_TEST_SUITE_P(Paths, Fixture,                                              \
                             testing::Values(::engine::crypto::Rijndael256::Path::Table,  \
                                             ::engine::crypto::Rijndael256::Path::AesNi), \
                             ::engine::crypto::test::CipherPathName)

}  // namespace engine::crypto::test

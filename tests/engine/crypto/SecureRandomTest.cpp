#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

TEST(SecureRandom, FillsRequestedSizeWithFreshBytes) {
    const Bytes a = SecureRandomBytes(64), b = SecureRandomBytes(64);
    EXPECT_EQ(a.size(), 64u);
    EXPECT_NE(a, b);
    EXPECT_NE(a, Bytes(64));
    EXPECT_TRUE(SecureRandomBytes(0).empty());
}

}  // namespace
}  // namespace engine::crypto

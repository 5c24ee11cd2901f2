// The number conversions made of C's functions (the browser build's) write and read the same
// text as the standard library's, which the desktop has.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/system/NumberChars.h"

namespace {

template <class T>
std::string Standard(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

template <class T>
std::vector<T> Samples() {
    std::vector<T> values{0,
                          -0.0f,
                          1,
                          -1,
                          0.5f,
                          0.1f,
                          1.0f / 3,
                          2.0f / 3,
                          10,
                          100,
                          1e5f,
                          1e6f,
                          1e7f,
                          1e15f,
                          1e16f,
                          1e17f,
                          1e20f,
                          1e-4f,
                          1e-5f,
                          1e-6f,
                          123.456f,
                          0.001f,
                          17.35f,
                          -2.0f / 60,
                          12.35f,
                          741,
                          1080,
                          1920,
                          3.4f,
                          0.016666668f,
                          std::numeric_limits<T>::min(),
                          std::numeric_limits<T>::max(),
                          std::numeric_limits<T>::denorm_min(),
                          std::numeric_limits<T>::epsilon(),
                          std::numeric_limits<T>::infinity(),
                          -std::numeric_limits<T>::infinity()};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(static_cast<T>(mantissa(random) * std::pow(10.0, exponent(random))));
    }
    return values;
}

template <class T>
class NumberCharsTest : public ::testing::Test {};
using Floats = ::testing::Types<float, double>;
TYPED_TEST_SUITE(NumberCharsTest, Floats);

TYPED_TEST(NumberCharsTest, WritesTheStandardShortestText) {
    for (const TypeParam value : Samples<TypeParam>()) {
        ASSERT_EQ(engine::detail::ShortestFloatText(value), Standard(value)) << value;
    }
}

TYPED_TEST(NumberCharsTest, ReadsBackWhatItWrites) {
    for (const TypeParam value : Samples<TypeParam>()) {
        const std::string text = engine::detail::ShortestFloatText(value);
        TypeParam read{};
        const auto result =
            engine::detail::ReadFloatText(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(result.ec, std::errc()) << text;
        ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(read, value) << text;
    }
}

TYPED_TEST(NumberCharsTest, ReadsAndRefusesAsTheStandardDoes) {
    // text, whether it reads, and how many characters it takes.
    const struct {
        std::string text;
        bool reads;
        std::size_t taken;
    } cases[] = {
        {"1.5", true, 3},    {"-2e3", true, 4}, {"1.5 ", true, 3}, {"3abc", true, 1},
        {"0x1p3", true, 1},  {"inf", true, 3},  {"+1", false, 0},  {" 1", false, 0},
        {"", false, 0},      {"-", false, 0},   {"e5", false, 0},  {".5", true, 2},
        {"1e400", false, 5},
    };
    for (const auto& c : cases) {
        TypeParam mine = 42, standard = 42;
        const char* first = c.text.data();
        const char* last = first + c.text.size();
        const auto a = engine::detail::ReadFloatText(first, last, mine);
        const auto b = std::from_chars(first, last, standard);
        EXPECT_EQ(a.ec == std::errc(), c.reads) << '"' << c.text << '"';
        EXPECT_EQ(a.ec, b.ec) << '"' << c.text << '"';
        if (a.ec == std::errc()) {
            EXPECT_EQ(static_cast<std::size_t>(a.ptr - first), c.taken) << c.text;
            EXPECT_EQ(a.ptr, b.ptr) << c.text;
            EXPECT_EQ(mine, standard) << c.text;
        }
    }
}

}  // namespace

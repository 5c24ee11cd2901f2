#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Log, SetSinkSwapsAndAnEmptySinkMeansStderr) {
    std::vector<std::string> lines;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        lines.push_back(std::to_string(static_cast<int>(level)) + std::string(line));
    });
    EXPECT_FALSE(previous) << "the default sink reads as empty";
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c");
    EXPECT_EQ(lines, (std::vector<std::string>{"0a", "1b", "2c"}));
    EXPECT_TRUE(Log::SetSink(nullptr));

    ::testing::internal::CaptureStderr();
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[info] hello\n[warning] careful\n[error] broken\n");

    // A line from a damaged file can neither break the log into forged lines nor spoil it.
    ::testing::internal::CaptureStderr();
    Log::Error("unknown field 'a\n[info] forged\x1b[2J\xff' in C:\\x\tok ❄");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[error] unknown field 'a\\x0A[info] forged\\x1B[2J\\xFF' in C:\\x\tok ❄\n");
}

TEST(Log, PrintableKeepsTextAndUtf8AndQuotesEverythingElse) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"GameConfig", "GameConfig"},
        {"Bär ❄ 🐻", "Bär ❄ 🐻"},
        {"a\nb\r\t", "a\\x0Ab\\x0D\\x09"},
        {"back\\slash", "back\\x5Cslash"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"\x7f", "\\x7F"},
        {"\xc3", "\\xC3"},                             // a lead byte alone
        {"\xc3(", "\\xC3("},                           // a lead byte before a non-continuation
        {"\xe0\x80\x80", "\\xE0\\x80\\x80"},           // overlong
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\x80\xbf", "\\x80\\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::Printable(c.text), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace engine

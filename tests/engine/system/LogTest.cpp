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
}

}  // namespace
}  // namespace engine

// The analytics log on disk: one JSON object a line, appended, and a file that cannot be
// written reported once while play goes on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsLog.h"
#include "tests/engine/system/LogCapture.h"
#include "tests/engine/system/TempFolder.h"

namespace {

using engine::testing::LogCapture;
using engine::testing::ReadBytes;
using engine::testing::TempFolder;
using ::testing::HasSubstr;

std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(AnalyticsLog, AppendsOneJsonObjectALineAndKeepsWhatEarlierRunsWrote) {
    TempFolder temp;
    const auto file = temp.path / AnalyticsLog::kFileName;
    {
        AnalyticsLog first(file);
        first.Write("attribution", "level3_complete", {{"token", "cpl003"}, {"duration", 12.5}});
    }
    AnalyticsLog second(file);
    second.Write("attribution", "Game \"quoted\"\n", {{"sent", false}});
    const std::vector<nlohmann::json> lines = Lines(ReadBytes(file));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["backend"], "attribution");
    EXPECT_EQ(lines[0]["event"], "level3_complete");
    EXPECT_EQ(lines[0]["token"], "cpl003");
    EXPECT_EQ(lines[0]["duration"], 12.5);
    EXPECT_EQ(lines[1]["event"], "Game \"quoted\"\n");
    EXPECT_EQ(lines[1]["sent"], false);
    // Wall-clock time first, ISO 8601 in UTC.
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    EXPECT_TRUE(std::regex_match(lines[0]["t"].get<std::string>(), iso)) << lines[0]["t"];
    EXPECT_THAT(ReadBytes(file), ::testing::StartsWith("{\"t\":\""));
}

TEST(AnalyticsLog, AFullFileRotatesKeepingTheCurrentAndOneOlder) {
    TempFolder temp;
    const auto file = temp.path / AnalyticsLog::kFileName;
    const auto older = AnalyticsLog::OlderFile(file);
    constexpr std::uintmax_t kLimit = 1000;
    AnalyticsLog log(file, kLimit);
    int written = 0;
    std::uintmax_t largest = 0;
    for (; written < 200; ++written) {
        log.Write("attribution", "level" + std::to_string(written) + "_complete");
        largest = std::max(largest, std::filesystem::file_size(file));
    }
    const std::vector<nlohmann::json> current = Lines(ReadBytes(file));
    const std::vector<nlohmann::json> previous = Lines(ReadBytes(older));
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(previous.empty());
    // At most one line past the limit, nothing else beside the two files, and no line lost
    // between them: the older file ends where the current one begins.
    EXPECT_LT(largest, kLimit + 100);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path),
                            std::filesystem::directory_iterator()),
              2);
    EXPECT_EQ(current.back()["event"], "level199_complete");
    const std::string last = previous.back()["event"];
    const std::string first = current.front()["event"];
    EXPECT_EQ(std::stoi(last.substr(5)) + 1, std::stoi(first.substr(5)));
}

TEST(AnalyticsLog, AFileThatCannotBeWrittenIsReportedOnceAndLinesAreDropped) {
    TempFolder temp;
    const auto file = temp.path / "missing-folder" / AnalyticsLog::kFileName;
    LogCapture captured;
    AnalyticsLog log(file);
    for (int i = 0; i < 3; ++i) {
        log.Write("attribution", "level1_start");
    }
    ASSERT_EQ(captured.Count(engine::LogLevel::Warning), 1);
    EXPECT_THAT(captured.lines[0].second, HasSubstr(file.string()));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace

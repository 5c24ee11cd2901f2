// The token file: the shipped one loads; one that breaks the form of a token, leaves out or adds
// a name, or uses a token twice does not, and says where.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/Resources.h"
#include "sdk/analytics/AnalyticsConfig.h"
#include "tests/engine/system/LogCapture.h"
#include "tests/engine/system/TempFolder.h"

namespace {

using engine::testing::LogCapture;
using engine::testing::TempFolder;
using ::testing::HasSubstr;

class AnalyticsConfigTest : public ::testing::Test {
protected:
    AnalyticsConfigTest() { AnalyticsConfig::RegisterLoader(); }
    ~AnalyticsConfigTest() override {
        engine::Resources::Clear();
        engine::Resources::SetRoot(FF_ASSETS_DIR);
    }
};

nlohmann::json ValidConfig() {
    nlohmann::json doc{{"appToken", "abcdefghij01"}, {"eventTokens", nlohmann::json::object()}};
    int n = 0;
    for (const std::string& name : AnalyticsConfig::EventNames()) {
        const std::string number = std::to_string(100000 + n++);
        doc["eventTokens"][name] = "t" + number.substr(1);
    }
    return doc;
}

TEST_F(AnalyticsConfigTest, TheShippedFileHasADistinctTokenOfTheRightFormForEveryName) {
    engine::Resources::SetRoot(FF_ASSETS_DIR);
    LogCapture captured;
    const auto config = engine::Resources::Load<AnalyticsConfig>("config/analytics");
    ASSERT_TRUE(config) << (captured.lines.empty() ? "" : captured.lines[0].second);
    EXPECT_TRUE(AnalyticsConfig::IsToken(config->appToken, 12));
    EXPECT_EQ(config->eventTokens.size(), AnalyticsConfig::EventNames().size());
}

TEST_F(AnalyticsConfigTest, TheNamesAreTheStartsCompletionsAndFailuresOfLevelsOneToTwentyOne) {
    const auto& names = AnalyticsConfig::EventNames();
    ASSERT_EQ(names.size(), 63u);
    EXPECT_EQ(names.front(), "level1_complete");
    EXPECT_EQ(names[20], "level21_complete");
    EXPECT_EQ(names[21], "level1_fail");
    EXPECT_EQ(names[42], "level1_start");
    EXPECT_EQ(names.back(), "level21_start");
}

TEST_F(AnalyticsConfigTest, ABrokenFileDoesNotLoadAndNamesTheProblem) {
    struct Case {
        const char* what;
        void (*breakIt)(nlohmann::json&);
        const char* message;
    };
    const Case cases[] = {
        {"short app token", [](nlohmann::json& d) { d["appToken"] = "abc"; }, "appToken"},
        {"upper-case app token", [](nlohmann::json& d) { d["appToken"] = "ABCDEFGHIJ01"; },
         "appToken"},
        {"no app token", [](nlohmann::json& d) { d.erase("appToken"); }, "missing key 'appToken'"},
        {"token too long",
         [](nlohmann::json& d) { d["eventTokens"]["level3_complete"] = "abcdefg"; },
         "level3_complete"},
        {"token with a dash", [](nlohmann::json& d) { d["eventTokens"]["level3_fail"] = "abc-de"; },
         "level3_fail"},
        {"token used twice",
         [](nlohmann::json& d) {
             d["eventTokens"]["level4_start"] = d["eventTokens"]["level3_start"];
         },
         "used twice"},
        {"name left out", [](nlohmann::json& d) { d["eventTokens"].erase("level21_fail"); },
         "missing key 'level21_fail'"},
        {"name added", [](nlohmann::json& d) { d["eventTokens"]["Game_Started"] = "zzz999"; },
         "unknown key 'Game_Started'"},
        {"tokens not an object", [](nlohmann::json& d) { d["eventTokens"] = 3; }, "eventTokens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        std::filesystem::create_directories(temp.path / "config");
        nlohmann::json doc = ValidConfig();
        c.breakIt(doc);
        engine::testing::WriteBytes(temp.path / "config" / "analytics.json", doc.dump());
        engine::Resources::Clear();
        engine::Resources::SetRoot(temp.path);
        LogCapture captured;
        EXPECT_FALSE(engine::Resources::Load<AnalyticsConfig>("config/analytics"));
        ASSERT_FALSE(captured.lines.empty());
        EXPECT_THAT(captured.lines[0].second, HasSubstr("config/analytics.json"));
        EXPECT_THAT(captured.lines[0].second, HasSubstr(c.message));
    }
    // The unbroken file loads.
    TempFolder temp;
    std::filesystem::create_directories(temp.path / "config");
    engine::testing::WriteBytes(temp.path / "config" / "analytics.json", ValidConfig().dump());
    engine::Resources::Clear();
    engine::Resources::SetRoot(temp.path);
    EXPECT_TRUE(engine::Resources::Load<AnalyticsConfig>("config/analytics"));
}

}  // namespace

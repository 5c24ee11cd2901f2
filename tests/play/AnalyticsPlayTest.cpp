// What the real game scene sends to analytics, read from the analytics log the embedded
// back-ends write: level starts and ends of levels 1 to 21 go out as their tokens; start-game,
// restarts and later levels are recorded as not sent.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "sdk/analytics/AnalyticsConfig.h"
#include "sdk/analytics/AnalyticsLog.h"
#include "tests/play/GameFixture.h"

namespace {

class AnalyticsPlayTest : public GameFixture {
protected:
    AnalyticsPlayTest() { AnalyticsLog::SetCurrent(&log); }
    ~AnalyticsPlayTest() override { AnalyticsLog::SetCurrent(nullptr); }

    // The attribution lines, as JSON.
    std::vector<nlohmann::json> Attribution() const {
        std::vector<nlohmann::json> found;
        for (const std::string& line : log.lines()) {
            nlohmann::json j = nlohmann::json::parse(line);
            if (j["backend"] == "attribution" && j["event"] != "start") {
                found.push_back(std::move(j));
            }
        }
        return found;
    }
    static std::string TokenOf(const std::string& name) {
        return engine::Resources::Load<AnalyticsConfig>("config/analytics")->eventTokens.at(name);
    }
    void PlayToTheEnd(int level, const char* key) {
        StartGame(level);
        Step();
        Press();
        Release();
        Run(1.0);
        Key(key);
        Run(2.0);
    }

    AnalyticsLog log;
};

TEST_F(AnalyticsPlayTest, ALevelEndSendsItsTokenOnlyForLevelsOneToTwentyOne) {
    struct Case {
        int level;
        const char* key;
        const char* start;
        const char* end;
        bool sent;
    };
    const Case cases[] = {
        {3, "c", "level3_start", "level3_complete", true},
        {3, "f", "level3_start", "level3_fail", true},
        {21, "c", "level21_start", "level21_complete", true},
        {22, "c", "level22_start", "level22_complete", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        log.Clear();
        PlayToTheEnd(c.level, c.key);
        const std::vector<nlohmann::json> lines = Attribution();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0]["event"], "Game_Started");
        EXPECT_EQ(lines[0]["sent"], false);
        EXPECT_FALSE(lines[0].contains("token"));
        EXPECT_EQ(lines[1]["event"], c.start);
        EXPECT_EQ(lines[2]["event"], c.end);
        for (const nlohmann::json& line : {lines[1], lines[2]}) {
            if (c.sent) {
                EXPECT_EQ(line["token"], TokenOf(line["event"]));
            } else {
                EXPECT_FALSE(line.contains("token"));
                EXPECT_EQ(line["sent"], false);
            }
        }
        // Pressed at 1/60 s, ended by the key about a second later.
        EXPECT_NEAR(lines[2]["duration"].get<double>(), 1.0, 0.1);
    }
}

TEST_F(AnalyticsPlayTest, RetrySendsNothingAndNextSendsTheNextLevelsStart) {
    PlayToTheEnd(3, "f");
    Run(1.5);
    Tap("ButtonRetry");
    Key("c");
    Run(3.0);
    Tap("ButtonNext");
    std::vector<std::string> events;
    for (const nlohmann::json& line : Attribution()) {
        events.push_back(line["event"].get<std::string>() +
                         (line.contains("token") ? " sent" : ""));
    }
    EXPECT_THAT(events, ::testing::ElementsAre("Game_Started", "level3_start sent",
                                               "level3_fail sent", "level3_restart",
                                               "level3_complete sent", "level4_start sent"));
}

}  // namespace

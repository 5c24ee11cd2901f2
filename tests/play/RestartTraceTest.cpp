// The trace of a level started over from the finish panel with the real game scene: Next and
// Retry write the level's LevelLoaded before it starts, and the finish panel, which stays open
// with its contents switched off, is written hidden again then.

#include <gtest/gtest.h>

#include <string>

#include "app/trace/PanelTrace.h"
#include "tests/play/GameFixture.h"

namespace {

class RestartTraceTest : public GameFixture {
protected:
    // The first line from `from` on with this event and `text` in its fields, or -1.
    int Find(const std::string& event, std::size_t from, const std::string& text = "") const {
        for (std::size_t i = from; i < trace.size(); ++i) {
            if (trace[i].event == event && trace[i].fields.find(text) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    int CountFinishPanel(const std::string& event) const {
        int n = 0;
        for (const TraceLine& line : Events(event)) {
            n += line.fields.find("FinishPanel") != std::string::npos;
        }
        return n;
    }
};

TEST_F(RestartTraceTest, NextAndRetryTraceTheLevelBeforeItStartsAndHideTheFinishPanel) {
    struct Case {
        const char* key;
        const char* button;
        const char* startEvent;
        int levelStep;
    };
    const Case cases[] = {
        {"c", "ButtonNext", "LevelStarted", 1},
        {"f", "ButtonRetry", "LevelRestarted", 0},
    };
    constexpr int kStored = 3;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        trace.clear();
        const PanelTrace panels;  // the program makes it with the world's trace
        StartGame(kStored);
        Step();
        Press();
        Release();
        EXPECT_EQ(Count("LevelLoaded"), 1);
        EXPECT_EQ(CountFinishPanel("PanelHidden"), 0);  // never shown, so never hidden

        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            const std::size_t before = trace.size();
            Key(k.key);
            Tap(k.button);  // before the content shows: nothing starts, nothing is written
            EXPECT_EQ(Find("LevelLoaded", before), -1);
            EXPECT_EQ(Find("PanelHidden", before, "FinishPanel"), -1);
            Run(1.5);
            Tap(k.button);
            const int shown = Find("PanelShown", before, "FinishPanel");
            const std::string stored =
                "\"storedLevel\":" + std::to_string(kStored + round * k.levelStep);
            const int loaded = Find("LevelLoaded", before, stored);
            const int hidden = Find("PanelHidden", before, "FinishPanel");
            const int started = Find(k.startEvent, before);
            ASSERT_GE(shown, 0);
            ASSERT_GE(loaded, 0);
            ASSERT_GE(hidden, 0);
            ASSERT_GE(started, 0);
            const std::string path =
                "\"path\":\"Levels/Level" + std::to_string(kStored + round * k.levelStep) + "\"";
            EXPECT_NE(trace[loaded].fields.find(path), std::string::npos);
            EXPECT_LT(shown, hidden);
            EXPECT_LT(loaded, started);
            EXPECT_LT(hidden, started);
        }
        EXPECT_EQ(Count("LevelLoaded"), 3);
        EXPECT_EQ(CountFinishPanel("PanelShown"), 2);
        EXPECT_EQ(CountFinishPanel("PanelHidden"), 2);
        world.reset();
    }
}

}  // namespace

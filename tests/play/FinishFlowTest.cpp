// A level's end on screen with the real game scene: the finish panel's win or lose content,
// and its Next and Retry buttons pressed through the UI like a player (`tap NAME`).

#include <gtest/gtest.h>

#include "core/FinishPanel.h"
#include "engine/core/World.h"
#include "tests/play/GameFixture.h"

namespace {

class FinishFlowTest : public GameFixture {
protected:
    FinishPanel& finish() { return *world->FindObjectOfType<FinishPanel>(); }
    int LastArea() const {
        const std::string f = Events("AreaStarted").back().fields;
        return std::stoi(f.substr(f.find("\"area\":") + 7));
    }
};

TEST_F(FinishFlowTest, NextAndRetryFromTheFinishPanelsButtons) {
    struct Case {
        const char* key;
        const char* button;
        int storedLevel;
        int area;
        const char* startEvent;
    };
    const Case cases[] = {
        {"c", "ButtonNext", 2, 1, "LevelStarted"},
        {"f", "ButtonRetry", 1, 0, "LevelRestarted"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        trace.clear();
        prefs.DeleteKey("CurrentLevelId");
        StartGame();
        Step();
        Press();
        Release();
        Key(k.key);
        const bool won = std::string(k.key) == "c";
        Tap(k.button);  // too early: the content, and the button with it, are not shown yet
        EXPECT_EQ(Count("LevelStarted") + Count("LevelRestarted"), 1);
        Run(1.5);
        EXPECT_EQ(finish().WinPanel->activeSelf(), won);
        EXPECT_EQ(finish().LosePanel->activeSelf(), !won);

        Tap(k.button);
        EXPECT_EQ(prefs.GetInt("CurrentLevelId", 1), k.storedLevel);
        EXPECT_EQ(Count(k.startEvent), won ? 2 : 1);
        EXPECT_EQ(LastArea(), k.area);
        EXPECT_FALSE(finish().WinPanel->activeSelf() || finish().LosePanel->activeSelf());
        world.reset();
    }
}

}  // namespace

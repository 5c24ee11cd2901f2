// The level flow with the real game scene and levels: the first press starts the level, the
// stored level number picks the area, a result ends the level once, Next and Retry go on.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "Scripts/Behaviours/GameArea.h"
#include "Scripts/Behaviours/LevelBehaviour.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "Scripts/Data/PlayerData.h"
#include "core/LevelManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "tests/engine/system/LogCapture.h"
#include "tests/play/GameFixture.h"

namespace {

class LevelFlowTest : public GameFixture {
protected:
    LevelManager& levels() { return *world->FindObjectOfType<LevelManager>(); }
    LevelBehaviour& level() { return *levels().currentLevel(); }
    int AreaPlayed() const {
        const auto areas = Events("AreaStarted");
        if (areas.empty()) {
            return -1;
        }
        const std::string& f = areas.back().fields;
        return std::stoi(f.substr(f.find("\"area\":") + 7));
    }
};

TEST_F(LevelFlowTest, FreshInstallPlaysTheFirstAreaOfLevel1AtTheFirstPress) {
    StartGame();
    Step();
    ASSERT_NE(First("LevelLoaded"), nullptr);
    EXPECT_NE(First("LevelLoaded")->fields.find("Levels/Level1"), std::string::npos);
    EXPECT_EQ(Count("StartGame"), 1);
    EXPECT_EQ(Count("LevelStarted"), 0);  // waiting for the first press

    Press();
    EXPECT_EQ(Count("LevelStarted"), 1);
    EXPECT_EQ(AreaPlayed(), 0);
    Release();
    Step(3);
    // The first press started the level and never reached the mini-game.
    EXPECT_EQ(Count("GameFinalized"), 0);
    ASSERT_NE(level().currentGameArea(), nullptr);
    EXPECT_TRUE(level().currentGameArea()->currentSurvivorGame()->isInitialized());
}

TEST_F(LevelFlowTest, StoredLevelPicksTheAreaAndMissingLevelsFallBackToLevel1) {
    // Level 37 has no file: Level1 plays, area (37 - 1) mod 5, and the stored number stays.
    StartGame(37);
    Step();
    EXPECT_NE(First("LevelLoaded")->fields.find("Levels/Level1"), std::string::npos);
    Press();
    EXPECT_EQ(AreaPlayed(), 1);
    EXPECT_EQ(prefs.GetInt("CurrentLevelId"), 37);
}

TEST_F(LevelFlowTest, StoredLevelOutsideTheRangeIsLoggedAndPlaysClamped) {
    struct Case {
        int stored;
        int held;
    };
    for (const Case c :
         {Case{-3, 1}, Case{0, 1}, Case{PlayerData::kMostLevelId + 1, PlayerData::kMostLevelId},
          Case{std::numeric_limits<int>::max(), PlayerData::kMostLevelId}}) {
        SCOPED_TRACE(c.stored);
        engine::testing::LogCapture log;
        StartGame(c.stored);
        Step();
        Press();
        EXPECT_EQ(AreaPlayed(), (c.held - 1) % 5);
        EXPECT_EQ(prefs.GetInt("CurrentLevelId"), c.held);
        const std::string wanted = "stored level " + std::to_string(c.stored) + " is outside 1 to";
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [&](const auto& line) {
                                    return line.second.find(wanted) != std::string::npos;
                                }),
                  1);
    }
}

TEST_F(LevelFlowTest, NextAtTheLastLevelStaysThere) {
    StartGame(PlayerData::kMostLevelId);
    Step();
    Press();
    Release();
    Key("c");
    Key("c");
    ASSERT_EQ(Count("LevelFinished"), 1);
    levels().ContinueToNextLevel();
    Step();
    EXPECT_EQ(prefs.GetInt("CurrentLevelId"), PlayerData::kMostLevelId);
    EXPECT_EQ(Count("LevelStarted"), 2);
}

TEST_F(LevelFlowTest, AResultEndsTheLevelOnceAndNextPlaysTheNextAreaOfTheSameLevel) {
    // Past the last level every number plays Levels/Level1: Next keeps its level object.
    StartGame(34);
    Step();
    Press();
    Release();
    Step(2);
    Key("c");  // completes whatever the area plays
    EXPECT_EQ(Count("LevelFinished"), 1);
    EXPECT_NE(First("LevelFinished")->fields.find("true"), std::string::npos);
    // The mini-game's own result, arriving after the level has ended, changes nothing.
    SurvivorGame* game = level().currentGameArea()->currentSurvivorGame();
    game->FinalizeGame();
    game->SurvivorGameEndedSuccess(0.5f);
    Run(0.6);
    ASSERT_EQ(Count("LevelFinished"), 1);
    Key("c");  // the level is over: neither key ends it again
    Key("f");
    EXPECT_EQ(Count("LevelFinished"), 1);

    LevelBehaviour* before = &level();
    levels().ContinueToNextLevel();
    Step();
    EXPECT_EQ(prefs.GetInt("CurrentLevelId"), 35);
    EXPECT_EQ(&level(), before);  // the same level object, its next area
    EXPECT_EQ(AreaPlayed(), 4);
    EXPECT_EQ(Count("LevelStarted"), 2);
}

TEST_F(LevelFlowTest, RetryRaisesRestartAndPlaysTheSameAreaWithAFreshInstance) {
    StartGame(3);
    Step();
    Press();
    Step(2);
    engine::Ref<SurvivorGame> first = level().currentGameArea()->currentSurvivorGame();
    Key("f");
    EXPECT_NE(Events("LevelFinished").back().fields.find("false"), std::string::npos);
    levels().RetryCurrentLevel();
    Step(2);
    EXPECT_EQ(Count("LevelRestarted"), 1);
    EXPECT_EQ(Count("LevelStarted"), 1);
    EXPECT_EQ(AreaPlayed(), 2);
    EXPECT_FALSE(first);  // the old instance is gone
    EXPECT_NE(level().currentGameArea()->currentSurvivorGame(), nullptr);
}

TEST_F(LevelFlowTest, DestroyingTheMiniGameDuringItsResultDelayNeverEndsTheLevel) {
    StartGame(4);
    Step();
    Press();
    Release();
    Step(2);
    // Finalised, with the result half a second away, whichever mini-game the area plays.
    SurvivorGame* game = level().currentGameArea()->currentSurvivorGame();
    game->FinalizeGame();
    game->SurvivorGameEndedSuccess(0.5f);
    world->Destroy(&game->gameObject());
    Run(1.0);
    EXPECT_EQ(Count("GameFinalized"), 1);
    EXPECT_EQ(Count("LevelFinished"), 0);
}

TEST_F(LevelFlowTest, CompletedWithCThenNextStoresLevelTwo) {
    StartGame();
    Step();
    Press();
    Release();
    Key("c");
    Key("c");
    EXPECT_EQ(Count("LevelFinished"), 1);
    levels().ContinueToNextLevel();
    Step();
    EXPECT_EQ(prefs.GetInt("CurrentLevelId"), 2);
}

TEST_F(LevelFlowTest, AForcedLevelPlaysWhateverTheStoredNumberWhichStillPicksTheArea) {
    StartGame(4);  // registers the game's types before the file below is read
    auto forced = engine::Template::Parse(R"({"name": "Forced",
        "components": [{"type": "LevelBehaviour", "_gameAreas": ["A", "B"]}],
        "children": [
          {"name": "A", "components": [{"type": "GameArea", "_survivorGamePrefab": "MiniGames/IgloBuildingSurvivorGame"}]},
          {"name": "B", "components": [{"type": "GameArea", "_survivorGamePrefab": "MiniGames/FaceCleaningSurvivorGame"}]}]})",
                                          "Forced.json");
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("LevelManager");
    ASSERT_TRUE(type->FindField("_forcedPlayLevel")
                    ->Set(levels(), std::shared_ptr<const engine::Template>(forced)));
    Step();
    Press();
    ASSERT_NE(levels().currentLevel(), nullptr);
    EXPECT_EQ(level().gameObject().name(), "Forced");
    EXPECT_EQ(AreaPlayed(), 1);  // (4 - 1) mod 2
    EXPECT_NE(Events("AreaStarted").back().fields.find("FaceCleaningSurvivorGame"),
              std::string::npos);
}

TEST_F(LevelFlowTest, APressOnAButtonBelongsToTheUiNotToTheGame) {
    StartGame();
    Step();
    Tap("ButtonSettings");
    Step(2);
    EXPECT_EQ(Count("PressPerformed"), 0);
    EXPECT_EQ(Count("LevelStarted"), 0);
    Tap("CloseButton");
    Step(30);  // the settings panel fades out
    EXPECT_EQ(Count("PressPerformed"), 0);
    Press();  // a press on the open scene starts the level as before
    EXPECT_EQ(Count("LevelStarted"), 1);
}

}  // namespace

#include "app/run/GameScenes.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "tests/engine/system/LogCapture.h"
#include "tests/engine/system/TempFolder.h"

namespace {

class GameScenesTest : public ::testing::Test {
protected:
    ~GameScenesTest() override {
        engine::Resources::Clear();
        ::unsetenv("FROSTFINGER_ASSETS");
    }
};

TEST_F(GameScenesTest, TheShippedStartSceneLoadsCleanly) {
    engine::testing::LogCapture log;
    engine::World world;
    const std::string first = GameScenes::Install(world, FF_ASSETS_DIR);
    ASSERT_TRUE(world.LoadSceneNow(first));
    EXPECT_NE(world.FindGameObject("Main Camera"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.lines.front().second;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(GameScenesTest, GameSceneIsPreferredOnceItExists) {
    engine::testing::TempFolder assets;
    std::filesystem::create_directories(assets.path / "Scenes");
    engine::testing::WriteBytes(assets.path / "Scenes/Game.json",
                                R"({"objects": [{"name": "GameManager"}]})");
    ::setenv("FROSTFINGER_ASSETS", assets.path.c_str(), 1);
    ASSERT_EQ(GameScenes::AssetsFolder(), assets.path);

    engine::World world;
    const std::string first = GameScenes::Install(world, GameScenes::AssetsFolder());
    EXPECT_EQ(first, "Game");
    ASSERT_TRUE(world.LoadSceneNow(first));
    EXPECT_NE(world.FindGameObject("GameManager"), nullptr);
}

}  // namespace

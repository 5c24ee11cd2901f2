#include "app/trace/SceneClock.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A script plays against the game scene's clock: its times count from that scene's first
// frame, however long the world ran before it, and whichever system polls first.
TEST(SceneClock, ScriptTimesCountFromTheGameScenesFirstFrame) {
    engine::World world;
    world.SetSceneLoader([](engine::Scene&) { return true; });
    engine::Input& input = world.System<engine::Input>();  // polls before the clock does
    SceneClock& clock = world.AddSystem<SceneClock>("Game");
    input.AddSource(std::make_unique<engine::ScriptedInput>(
        engine::ScriptedInput::Parse("0 down 10 10\n0.5 up\n").actions,
        [&] { return clock.seconds(); }));

    for (int i = 0; i < 10; ++i) {
        world.Step(kDt);
    }
    world.LoadSceneNow("Other");
    world.Step(kDt);
    EXPECT_FALSE(clock.seconds());
    EXPECT_EQ(clock.frame(), 0);

    world.LoadSceneAsync("Game");
    std::vector<long> downs;
    std::vector<long> ups;
    for (int i = 0; i < 60; ++i) {
        world.Step(kDt);
        if (engine::Input::GetMouseButtonDown(0)) {
            downs.push_back(clock.frame());
        }
        if (engine::Input::GetMouseButtonUp(0)) {
            ups.push_back(clock.frame());
        }
    }
    EXPECT_EQ(downs, std::vector<long>{0});
    EXPECT_EQ(ups, std::vector<long>{30});
    EXPECT_NEAR(*clock.seconds(), 59 * kDt, 1e-4);

    world.LoadSceneAsync("Game");  // a reload does not restart the clock
    world.Step(kDt);
    EXPECT_EQ(clock.frame(), 60);
}

}  // namespace

// Resets of static state at world teardown. The registry is global and outlives each test, so
// every reset here touches only static state and registers once per process.

#include "engine/core/StaticResets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

std::vector<std::string> teardownLog;

struct NotesItsDestruction : Component {
    void OnDestroy() override { teardownLog.push_back("destroyed"); }
};

TEST(StaticResetsTest, ResetsRunInOrderAtEveryTeardownOnceTheObjectsAreGone) {
    static const bool registered = [] {
        StaticResets::Register([] { teardownLog.push_back("first"); });
        StaticResets::Register(nullptr);  // skipped
        StaticResets::Register([] { teardownLog.push_back("second"); });
        return true;
    }();
    (void)registered;

    for (int round = 0; round < 2; ++round) {
        teardownLog.clear();
        {
            World world;
            world.CreateGameObject("o").AddComponent<NotesItsDestruction>();
            world.Step(1.0f / 60);
            EXPECT_TRUE(teardownLog.empty()) << round;
        }
        // After the objects: what their OnDestroy leaves behind is reset too.
        EXPECT_EQ(teardownLog, (std::vector<std::string>{"destroyed", "first", "second"})) << round;
    }
}

int outerRuns = 0;
int innerRuns = 0;

TEST(StaticResetsTest, AResetMayRegisterMoreWhichRunInTheSamePass) {
    static const bool registered = [] {
        // A small capture lives inside the list's storage; it is read after the list has grown.
        StaticResets::Register([step = 1] {
            static bool once = false;
            if (!once) {
                once = true;
                for (int i = 0; i < 100; ++i) {
                    StaticResets::Register([] { ++innerRuns; });
                }
            }
            outerRuns += step;
        });
        return true;
    }();
    (void)registered;

    for (int round = 1; round <= 2; ++round) {
        outerRuns = innerRuns = 0;
        { World world; }
        EXPECT_EQ(outerRuns, 1) << round;
        EXPECT_EQ(innerRuns, 100) << round;
    }
}

}  // namespace
}  // namespace engine

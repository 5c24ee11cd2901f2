#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Runner : Component {
    std::vector<std::string> log;
    Co ZeroWait() {
        log.push_back("before");
        co_await WaitForSeconds{0.0f};
        log.push_back("after");
    }
    Co Wait(float seconds) {
        co_await WaitForSeconds{seconds};
        log.push_back("waited");
    }
    Co Realtime(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        log.push_back("real");
    }
    Co Inner() {
        log.push_back("inner-start");
        co_await NextFrame{};
        log.push_back("inner-end");
    }
    Co Outer() {
        log.push_back("outer-start");
        co_await Inner();
        log.push_back("outer-end");
    }
    Co Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
    bool flag = false;
    Co Until() {
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
    }
};

class CoroutineTest : public ::testing::Test {
protected:
    World world;
    Runner& runner = world.CreateGameObject("runner").AddComponent<Runner>();
};

TEST_F(CoroutineTest, FirstSegmentRunsAtOnceAndAZeroWaitResumesOnALaterFrame) {
    runner.StartCoroutine(runner.ZeroWait());
    EXPECT_EQ(runner.log, std::vector<std::string>{"before"});
    world.Step(kDt);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(CoroutineTest, ZeroWaitStartedInsideTheCoroutineStepStillWaitsAFrame) {
    struct Chain : Component {
        int resumed = 0;
        Co Loop() {
            for (;;) {
                co_await WaitForSeconds{0.0f};
                ++resumed;
            }
        }
    };
    auto& chain = world.CreateGameObject("c").AddComponent<Chain>();
    chain.StartCoroutine(chain.Loop());
    for (int i = 0; i < 5; ++i) {
        world.Step(kDt);
    }
    EXPECT_EQ(chain.resumed, 5);  // once per frame, never twice in one
}

TEST_F(CoroutineTest, TimedWaitsFollowScaledOrRealTime) {
    runner.StartCoroutine(runner.Wait(0.5f));
    runner.StartCoroutine(runner.Realtime(0.5f));
    world.time().timeScale = 0.5f;
    for (int i = 0; i < 30; ++i) {
        world.Step(kDt);
    }
    EXPECT_EQ(runner.log, std::vector<std::string>{"real"});
    for (int i = 0; i < 30; ++i) {
        world.Step(kDt);
    }
    EXPECT_EQ(runner.log, (std::vector<std::string>{"real", "waited"}));
}

TEST_F(CoroutineTest, NestedSequenceRunsToItsEndFirst) {
    runner.StartCoroutine(runner.Outer());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"outer-start", "inner-start"}));
    world.Step(kDt);
    EXPECT_EQ(runner.log,
              (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
    EXPECT_EQ(world.coroutines().size(), 0u);
}

TEST_F(CoroutineTest, DeactivatedObjectsSequenceEnds) {
    runner.StartCoroutine(runner.Forever());
    world.Step(kDt);
    runner.gameObject().SetActive(false);
    runner.gameObject().SetActive(true);
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"tick", "tick"}));
    EXPECT_EQ(world.coroutines().size(), 0u);
}

TEST_F(CoroutineTest, StopCoroutineEndsOneAndWaitUntilPolls) {
    const CoHandle forever = runner.StartCoroutine(runner.Forever());
    runner.StartCoroutine(runner.Until());
    world.Step(kDt);
    runner.StopCoroutine(forever);
    world.Step(kDt);
    runner.flag = true;
    world.Step(kDt);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"tick", "tick", "until"}));
}

TEST_F(CoroutineTest, InvokeRepeatingCallsAfterTheDelayThenEveryPeriodUntilCancelled) {
    std::vector<long> frames;
    runner.InvokeRepeating(
        "Check", [&] { frames.push_back(world.time().frameCount); }, 0.1f, 0.05f);
    EXPECT_TRUE(runner.IsInvoking("Check"));
    for (int i = 0; i < 18; ++i) {
        world.Step(0.01f * 1.0001f);
    }
    EXPECT_EQ(frames, (std::vector<long>{10, 15}));
    runner.gameObject().SetActive(false);  // lives as long as the component, not only while active
    for (int i = 0; i < 5; ++i) {
        world.Step(0.01f);
    }
    EXPECT_EQ(frames.size(), 3u);
    runner.CancelInvoke("Check");
    EXPECT_FALSE(runner.IsInvoking("Check"));
}

// A sequence started again after it ended, nested one included, reuses the memory of the last
// run; one still running when the world goes is given back too.
TEST_F(CoroutineTest, SequencesReuseTheMemoryOfThoseThatEnded) {
    BlockPool& memory = detail::SequenceMemory();
    const auto runOuter = [&] {
        runner.StartCoroutine(runner.Outer());
        world.Step(kDt);
        world.Step(kDt);
    };
    runOuter();
    const std::size_t live = memory.stats().liveBlocks;
    const std::size_t fresh = memory.stats().freshBlocks;
    for (int i = 0; i < 3; ++i) {
        runOuter();
    }
    EXPECT_EQ(memory.stats().freshBlocks, fresh);
    EXPECT_EQ(memory.stats().liveBlocks, live);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "outer-end"), 4);

    {
        World other;
        Runner& forever = other.CreateGameObject("runner").AddComponent<Runner>();
        forever.StartCoroutine(forever.Forever());
        EXPECT_GT(memory.stats().liveBlocks, live);
    }
    EXPECT_EQ(memory.stats().liveBlocks, live);
}

}  // namespace
}  // namespace engine

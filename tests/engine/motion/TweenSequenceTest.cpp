#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/motion/Tween.h"
#include "engine/system/Log.h"

namespace engine::test {
namespace {

TEST_F(TweenFixture, EndlessLoopingSequenceRestartsFromItsBeginning) {
    // A scrubbing tool: out along +z and back past the start, for ever, linear as a whole.
    Transform& t = Make().transform();
    const glm::vec3 p(1, 0, 0);
    const glm::vec3 f(0, 0, 1);
    t.position(p);
    int passes = 0;
    const SequenceHandle seq = Tween::Sequence()
                                   .Append(Tween::Move(t, p + 0.1f * f, 0.1f))
                                   .Append(Tween::Move(t, p - 0.1f * f, 0.1f))
                                   .AppendCallback([&] { ++passes; })
                                   .SetEase(Ease::Linear)
                                   .SetLoops(-1);
    Frames(1);
    const glm::vec3 firstFrame = t.position();
    EXPECT_GT(firstFrame.z, p.z);
    Frames(5);  // 0.1 s: the first move is done
    EXPECT_NEAR(t.position().z, p.z + 0.1f, 1e-5f);
    Frames(5);
    EXPECT_LT(t.position().z, p.z);
    Frames(2);  // 0.2 s + one frame: back at the beginning, one frame in
    EXPECT_NEAR(t.position().z, firstFrame.z, 1e-5f);
    EXPECT_EQ(passes, 1);
    Frames(12 * 9);
    EXPECT_NEAR(t.position().z, firstFrame.z, 1e-4f);
    EXPECT_EQ(passes, 10);
    EXPECT_TRUE(seq.IsPlaying());
    seq.Kill();
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, SequenceLaysOutAppendJoinInsertIntervalAndCallbacks) {
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0, d = 0;
    auto value = [&](float& v, const char* name, float duration) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration)
            .OnStart([&log, name] { log.push_back(std::string(name) + "+"); })
            .OnComplete([&log, name] { log.push_back(std::string(name) + "-"); });
    };
    int completed = 0;
    Tween::Sequence()
        .Append(value(a, "a", 0.5f))
        .Join(value(b, "b", 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("call"); })
        .Append(value(c, "c", 0.25f))
        .Insert(0.25f, value(d, "d", 0.25f))
        .OnComplete([&] { ++completed; });
    Frames(30);  // 0.5 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(c, 0.0f);
    Frames(30);  // 1.0 s: the interval, the callback, then c
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(completed, 1);
    const std::vector<std::string> expected = {"a+", "b+",   "b-", "d+", "a-",
                                               "d-", "call", "c+", "c-"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenFixture, YoyoSequencePlaysBackToItsStart) {
    Transform& t = Make().transform();
    int completed = 0;
    Tween::Sequence()
        .Append(Tween::LocalMoveX(t, 1.0f, 0.25f))
        .Append(Tween::LocalMoveY(t, 1.0f, 0.25f))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_EQ(t.localPosition(), glm::vec3(1, 1, 0));
    Frames(15);  // backwards: y undone first
    EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-5f);
    EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-5f);
    Frames(15);
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, KillingASequenceWithCompletingFinishesEveryTween) {
    Transform& t = Make().transform();
    int childDone = 0;
    int seqDone = 0;
    const SequenceHandle seq =
        Tween::Sequence()
            .Append(Tween::LocalMoveX(t, 2.0f, 1.0f).OnComplete([&] { ++childDone; }))
            .Append(Tween::Scale(t, 3.0f, 1.0f))
            .OnComplete([&] { ++seqDone; });
    Frames(10);
    seq.Kill(true);
    EXPECT_EQ(t.localPosition().x, 2.0f);
    EXPECT_EQ(t.localScale(), glm::vec3(3.0f));
    EXPECT_EQ(childDone, 1);
    EXPECT_EQ(seqDone, 1);
}

TEST_F(TweenFixture, ASequenceTakesOnlyUnstartedLooseTweens) {
    int errors = 0;
    Log::Sink previous =
        Log::SetSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Transform& t = Make().transform();
    const TweenHandle running = Tween::LocalMoveX(t, 1.0f, 1.0f);
    Frames(1);
    const SequenceHandle seq = Tween::Sequence().Append(running);
    EXPECT_EQ(seq.Duration(), 0.0f);  // refused: it was already playing on its own
    EXPECT_TRUE(running.IsActive());
    const TweenHandle nested = Tween::LocalMoveY(t, 1.0f, 0.5f);
    seq.Append(nested);
    Tween::Sequence().Append(nested);  // already taken
    EXPECT_EQ(seq.Duration(), 0.5f);
    EXPECT_EQ(errors, 2);
    Log::SetSink(std::move(previous));
    nested.Kill();  // tweens inside a sequence end with it
    Frames(30);
    EXPECT_EQ(t.localPosition().y, 1.0f);
}

}  // namespace
}  // namespace engine::test

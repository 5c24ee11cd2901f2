#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "TweenFixture.h"
#include "engine/motion/Tween.h"

namespace engine::test {
namespace {

TEST_F(TweenFixture, PositionTweenReachesItsEndExactlyAtItsDuration) {
    Transform& t = Make().transform();
    int completed = 0;
    const TweenHandle h = Tween::Move(t, {1.0f, 2.0f, 3.0f}, 0.5f).OnComplete([&] { ++completed; });
    Frames(29);
    EXPECT_NE(t.position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_GT(t.position().x, 0.99f);  // OutQuad: nearly there
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(t.position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    Frames(5);
    EXPECT_EQ(completed, 1);
}

struct TransformCase {
    const char* name;
    std::function<TweenHandle(Transform&)> start;
    std::function<bool(const Transform&)> landed;
};

TEST_F(TweenFixture, EachTransformTweenLandsOnItsEndValue) {
    const std::vector<TransformCase> cases = {
        {"world move under a moved parent",
         [](Transform& t) {
             return Tween::Move(t, {4, 5, 6}, 0.25f);
         },
         [](const Transform& t) { return glm::length(t.position() - glm::vec3(4, 5, 6)) < 1e-5f; }},
        {"local move",
         [](Transform& t) {
             return Tween::LocalMove(t, {1, 1, 1}, 0.25f);
         },
         [](const Transform& t) { return t.localPosition() == glm::vec3(1, 1, 1); }},
        {"one world axis keeps the others",
         [](Transform& t) { return Tween::MoveY(t, 7.0f, 0.25f); },
         [](const Transform& t) {
             return std::abs(t.position().y - 7.0f) < 1e-5f &&
                    std::abs(t.position().x - 10.0f) < 1e-5f;
         }},
        {"local axis", [](Transform& t) { return Tween::LocalMoveZ(t, -2.0f, 0.25f); },
         [](const Transform& t) { return t.localPosition() == glm::vec3(0, 0, -2); }},
        {"relative local move",
         [](Transform& t) {
             return Tween::LocalMove(t, {0, 3, 0}, 0.25f).SetRelative();
         },
         [](const Transform& t) { return t.localPosition() == glm::vec3(0, 3, 0); }},
        {"uniform scale", [](Transform& t) { return Tween::Scale(t, 2.5f, 0.25f); },
         [](const Transform& t) { return t.localScale() == glm::vec3(2.5f); }},
        {"rotation",
         [](Transform& t) {
             return Tween::LocalRotate(t, {0, 90, 0}, 0.25f);
         },
         [](const Transform& t) {
             return std::abs(glm::dot(t.localRotation(), Transform::FromEuler({0, 90, 0}))) >
                    0.99999f;
         }},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = Make("parent");
        parent.transform().position({10, 0, 0});
        GameObject& child = world.CreateGameObject("child", &parent.transform());
        const TweenHandle h = c.start(child.transform());
        Frames(15);
        EXPECT_FALSE(h.IsActive());
        EXPECT_TRUE(c.landed(child.transform()));
    }
}

TEST_F(TweenFixture, TwoLoopYoyoScaleEndsAtItsStartValue) {
    Transform& t = Make().transform();
    int completed = 0;
    Tween::Scale(t, glm::vec3(2.0f), 0.5f)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_EQ(t.localScale(), glm::vec3(2.0f));
    Frames(15);
    EXPECT_NEAR(t.localScale().x, 1.5f, 0.01f);  // on the way back
    EXPECT_EQ(completed, 0);
    Frames(15);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, KillWithoutCompletingLeavesTheValueAndFiresNothing) {
    Transform& t = Make().transform();
    int completed = 0;
    const TweenHandle h = Tween::Move(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Frames(15);
    const glm::vec3 held = t.position();
    ASSERT_GT(held.x, 0.0f);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    Frames(60);
    EXPECT_EQ(t.position(), held);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenFixture, KillWithCompletingJumpsToTheEndAndFiresOnce) {
    Transform& t = Make().transform();
    int completed = 0;
    const TweenHandle h = Tween::Move(t, {10, 0, 0}, 1.0f).SetDelay(0.5f).OnComplete([&] {
        ++completed;
        h.Kill(true);
    });
    Frames(3);  // still in its delay: the start value is read on the way to the end
    h.Kill(true);
    EXPECT_EQ(t.position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(completed, 1);
    Frames(60);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject& go = Make();
    auto& label = go.AddComponent<AlphaWidget>();
    Tween::Fade(label, 0.0f, 1.0f);
    Tween::Fade(label, 0.5f, 1.0f).SetDelay(1.0f);
    const TweenHandle move = Tween::LocalMoveY(go.transform(), 100.0f, 2.0f);
    Frames(10);
    const float alpha = label.alpha();
    EXPECT_EQ(Tween::Kill(label), 2);
    EXPECT_FALSE(Tween::IsTweening(label));
    Frames(120);
    EXPECT_EQ(label.alpha(), alpha);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(go.transform().localPosition().y, 100.0f);
}

TEST_F(TweenFixture, AnInstantFadeLetsTheNextFadeStartFromIt) {
    // Fade to 0 at once, then in over 1 s and out again: the second reads 0 as its start.
    auto& label = Make().AddComponent<AlphaWidget>();
    Tween::Fade(label, 0.0f, 0.0f);
    Tween::Fade(label, 1.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    Frames(1);
    EXPECT_LT(label.alpha(), 0.05f);
    Frames(59);
    EXPECT_EQ(label.alpha(), 1.0f);
    Frames(60);
    EXPECT_EQ(label.alpha(), 0.0f);
}

TEST_F(TweenFixture, IntegerTweenUpdatesThroughIntermediateValuesAndEndsOnTheEnd) {
    int shown = 100;
    std::vector<int> seen;
    Tween::To([&] { return shown; }, [&](int v) { shown = v; }, 110, 1.25f).OnUpdate([&] {
        seen.push_back(shown);
    });
    Frames(80);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 110);
    EXPECT_EQ(shown, 110);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    for (int v = 101; v < 110; ++v) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), v), seen.end()) << v;
    }
}

TEST_F(TweenFixture, DelayedTweenReadsItsStartWhenItStarts) {
    float value = 0.0f;
    int starts = 0;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart([&] { ++starts; });
    Frames(15);
    value = 5.0f;  // changed during the delay
    Frames(15);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(value, 5.0f, 0.2f);
    Frames(15);
    EXPECT_NEAR(value, 7.5f, 0.2f);
    Frames(15);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)
        .SetUnscaledTime();
    world.time().timeScale = 0.0f;
    Frames(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenFixture, RotationTakesTheShortestWayRound) {
    Transform& t = Make().transform();
    t.eulerAngles({0, 350, 0});
    Tween::Rotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    const float y = t.eulerAngles().y;
    EXPECT_TRUE(y < 0.5f || y > 359.5f) << y;  // through 0, not through 180
    Frames(30);
    EXPECT_NEAR(t.eulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TweenFixture, PausedTweenHoldsAndResumes) {
    float value = 0.0f;
    const TweenHandle h = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                              .SetEase(Ease::Linear);
    Frames(15);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    const float held = value;
    Frames(30);
    EXPECT_EQ(value, held);
    h.Play();
    Frames(15);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, TweenOfADestroyedTargetNeitherCrashesNorCallsBack) {
    GameObject& go = Make();
    auto* widget = &go.AddComponent<AlphaWidget>();
    int calls = 0;
    // Raw pointers on purpose: a call after the destroy would touch freed memory.
    Tween::To([widget] { return widget->alpha(); }, [widget](float a) { widget->alpha(a); }, 0.0f,
              1.0f)
        .SetTarget(*widget)
        .OnUpdate([&] { ++calls; })
        .OnComplete([&] { ++calls; });
    const TweenHandle move =
        Tween::Move(go.transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
    const SequenceHandle seq = Tween::Sequence()
                                   .Append(Tween::Scale(go.transform(), 3.0f, 0.5f))
                                   .AppendCallback([&] { ++calls; })
                                   .SetLoops(-1);
    Frames(10);
    world.Destroy(&go);
    calls = 0;
    Frames(120);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenFixture, CallbacksMayCreateAndKillTweensDuringTheWalk) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    TweenHandle later;
    TweenHandle victim;
    std::vector<TweenHandle> spawned;
    Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.1f).OnComplete([&] {
        later = Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.1f);
        for (int i = 0; i < 100; ++i) {  // enough to move the list's storage
            spawned.push_back(Tween::Interval(1.0f));
        }
        victim.Kill();
    });
    victim = Tween::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f).OnComplete([&] {
        c = -1.0f;
    });
    Frames(6);  // the first completes; the one it makes waits for the next frame
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_TRUE(later.IsActive());
    const float heldC = c;
    Frames(1);
    EXPECT_GT(b, 0.0f);
    EXPECT_EQ(c, heldC);
    Frames(60);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, heldC);
    EXPECT_FALSE(victim.IsActive());
}

TEST_F(TweenFixture, HandlesReadEmptyAfterTheWorldIsGone) {
    TweenHandle h;
    {
        World other;
        float v = 0.0f;
        h = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 10.0f);
        other.Step(kFrame);
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);  // harmless
    EXPECT_FALSE(TweenHandle{}.IsActive());
}

}  // namespace
}  // namespace engine::test

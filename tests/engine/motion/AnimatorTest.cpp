#include <gtest/gtest.h>

#include <functional>

#include "AnimatorFixture.h"

namespace engine::test {
namespace {

using Events = std::vector<std::string>;

// One state playing `clip`, named after it.
std::shared_ptr<AnimatorController> OneState(std::shared_ptr<const AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    const std::string name = clip->name;
    c->AddState(name, std::move(clip));
    return c;
}

class AnimatorTest : public AnimatorFixture {};

TEST_F(AnimatorTest, EventFiresOnceWhenCrossedAndNeverWhileDisabled) {
    Animator& animator = Animate(OneState(Clip("Crack", 1.0f, false, {{0.5f, "Hit", {}}})));
    animator.enabled(false);
    Frames(60);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);

    animator.enabled(true);
    Frames(20);
    animator.enabled(false);  // paused before the event, then well past its time
    Frames(60);
    EXPECT_TRUE(recorder.calls.empty());
    animator.enabled(true);
    Frames(120);
    EXPECT_EQ(recorder.names(), (Events{"Hit"}));
    EXPECT_EQ(recorder.FrameOf("Hit"), 60 + 20 + 60 + 10);  // 30 enabled frames = 0.5 s
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsPoseAndClipTime) {
    Animator& animator = Animate(OneState(Clip("Move", 1.0f, false)));
    Frames(30);
    animator.enabled(false);
    const float held = animator.GetCurrentAnimatorStateInfo().normalizedTime;
    go.transform().localPosition({-3, 0, 0});  // not overwritten while disabled
    Frames(30);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, -3.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, held);

    animator.enabled(true);
    Frames(1);
    EXPECT_NEAR(go.transform().localPosition().x, 10.0f * 31 / 60, 1e-4);
}

TEST_F(AnimatorTest, TriggerIsUsedUpByTheTransitionThatTakesIt) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("go", AnimatorParameterType::Trigger);
    c->AddParameter("later", AnimatorParameterType::Trigger);
    c->AddState("A", Clip("A", 1.0f, true));
    c->AddState("B", Clip("B", 1.0f, true));
    c->AddState("C", Clip("C", 1.0f, true));
    c->AddTransition("A", "B")->When("go");
    c->AddTransition("B", "A")->When("go");  // would bounce back if the trigger stayed set
    c->AddTransition("B", "C")->When("later").exitTime = 0.5f;
    Animator& animator = Animate(c);

    animator.SetTrigger("go");
    animator.SetTrigger("later");  // no transition out of A tests it: it waits
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("B"));
    EXPECT_FALSE(animator.GetBool("go"));
    EXPECT_TRUE(animator.GetBool("later"));
    Frames(10);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("B"));
    Frames(30);  // B passes its exit time
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("C"));
    EXPECT_FALSE(animator.GetBool("later"));

    animator.SetTrigger("go");
    animator.ResetTrigger("go");
    Frames(5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("C"));
}

TEST_F(AnimatorTest, SpeedScalesTheTimeToReachAnEvent) {
    struct Case {
        float animatorSpeed;
        float stateSpeed;
        long frame;
    };
    for (const Case& k : {Case{1, 1, 60}, Case{2, 1, 30}, Case{1, 2, 30}, Case{2, 2, 15}}) {
        World w;
        GameObject& obj = w.CreateGameObject("animated");
        auto& rec = obj.AddComponent<EventRecorder>();
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Cut", Clip("Cut", 2.0f, false, {{1.0f, "Hit", {}}})).speed = k.stateSpeed;
        Animator& animator = obj.AddComponent<Animator>();
        animator.controller(c);
        animator.speed = k.animatorSpeed;
        for (int i = 0; i < 80; ++i) {
            w.Step(kFrameTime);
        }
        EXPECT_EQ(rec.FrameOf("Hit"), k.frame) << k.animatorSpeed << " x " << k.stateSpeed;
        EXPECT_EQ(rec.calls.size(), 1u);
    }
}

// Plays "Idle" from its start on every frame, like an idle-pose holder in game code.
struct IdleHolder : Component {
    bool holding = true;
    void Update() override {
        if (holding) {
            GetComponent<Animator>()->Play("Idle", -1, 0.0f);
        }
    }
};

TEST_F(AnimatorTest, PlayingIdleAtZeroEveryFrameHoldsTheFirstPose) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", Clip("Walk", 1.0f, true));
    c->AddState("Idle", Clip("Idle", 1.0f, true, {{0.0f, "Hit", {}}, {0.5f, "Count", 1}}));
    go.AddComponent<Animator>().controller(c);
    auto& holder = go.AddComponent<IdleHolder>();
    Animator& animator = *go.GetComponent<Animator>();

    Frames(45);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    EXPECT_EQ(go.transform().localPosition().x, 0.0f);
    EXPECT_TRUE(recorder.calls.empty());

    holder.holding = false;  // released, it plays on from the start
    Frames(31);
    EXPECT_EQ(recorder.names(), (Events{"Hit", "Count 1"}));
}

TEST_F(AnimatorTest, OneFrameJumpingOverSeveralEventsFiresAllInTimeOrder) {
    auto clip = Clip("Hand", 1.0f, false);
    clip->AddEvent({0.3f, "Note", std::string("third")});
    clip->AddEvent({0.1f, "Note", std::string("first")});
    clip->AddEvent({0.2f, "Note", std::string("second")});
    clip->AddEvent({0.2f, "Note", std::string("second too")});
    clip->AddEvent({0.9f, "Note", std::string("later")});
    Animator& animator = Animate(OneState(clip));
    animator.speed = 30.0f;  // half a second in one frame
    Frames(1);
    EXPECT_EQ(recorder.names(), (Events{"first", "second", "second too", "third"}));
    Frames(5);
    EXPECT_EQ(recorder.names(), (Events{"first", "second", "second too", "third", "later"}));
}

TEST_F(AnimatorTest, LoopWrapFiresTheEventsOfTheNewPass) {
    auto clip = Clip("Loop", 1.0f, true,
                     {{0.0f, "Note", std::string("start")}, {0.9f, "Note", std::string("late")}});
    Animator& animator = Animate(OneState(clip));
    Frames(150);  // 2.5 passes
    EXPECT_EQ(recorder.names(), (Events{"start", "late", "start", "late", "start"}));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 2.5f, 1e-4);
    EXPECT_NEAR(go.transform().localPosition().x, 5.0f, 1e-3);

    recorder.calls.clear();
    animator.speed = 100.0f;  // 1.67 passes in one frame: from 2.5 to 4.17
    Frames(1);
    EXPECT_EQ(recorder.names(), (Events{"late", "start", "late", "start"}));
}

TEST_F(AnimatorTest, BoolConditionSwitchesStatesBothWays) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("isWalking", AnimatorParameterType::Bool);
    c->AddState("Idle", Clip("Idle", 1.0f, true));
    c->AddState("Walk", Clip("Walk", 1.0f, true, {{0.0f, "Note", std::string("walk")}}));
    c->AddTransition("Idle", "Walk")->When("isWalking", AnimatorConditionMode::If);
    c->AddTransition("Walk", "Idle")->When("isWalking", AnimatorConditionMode::IfNot);
    Animator& animator = Animate(c);

    Frames(30);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    animator.SetBool("isWalking", true);
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Walk"));
    EXPECT_EQ(go.transform().localPosition().x, 0.0f);  // the start pose of Walk, at once
    Frames(1);
    EXPECT_EQ(recorder.names(), (Events{"walk"}));
    animator.SetBool("isWalking", false);
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, ExitTimeTransitions) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("ready", AnimatorParameterType::Bool);
    c->AddState("Once", Clip("Once", 1.0f, false));
    c->AddState("Loop", Clip("Loop", 1.0f, true));
    c->AddState("End", Clip("End", 1.0f, false));
    c->AddTransition("Once", "Loop")->exitTime = 1.0f;
    // Looping below 1: taken only as a pass crosses its mid-point, once the bool allows it.
    c->AddTransition("Loop", "End")->When("ready").exitTime = 0.5f;
    Animator& animator = Animate(c);

    Frames(59);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Once"));
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Loop"));

    Frames(40);  // at 0.67 of the first pass
    animator.SetBool("ready", true);
    Frames(49);  // 0.67 + 49 / 60 = 1.48: the next mid-point is still ahead
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Loop"));
    Frames(2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("End"));
}

TEST_F(AnimatorTest, ZeroLengthClipFiresItsEventOnceAndEndsAtOnce) {
    auto blink = std::make_shared<AnimationClip>();
    blink->AddEvent({0.0f, "Hit", {}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Blink", blink);
    c->AddState("Idle", Clip("Idle", 1.0f, true));
    c->AddTransition("Blink", "Idle")->exitTime = 1.0f;
    Animator& animator = Animate(c);
    Frames(1);
    EXPECT_EQ(recorder.names(), (Events{"Hit"}));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, AnEventThatDisablesTheAnimatorStopsThePlayheadAtIt) {
    auto clip = Clip("Ice", 1.0f, false, {{0.2f, "DisableAnimator", {}}, {0.3f, "Hit", {}}});
    Animator& animator = Animate(OneState(clip));
    animator.speed = 30.0f;  // one frame crosses both events
    Frames(1);
    EXPECT_EQ(recorder.names(), (Events{"DisableAnimator"}));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-5);
    EXPECT_NEAR(go.transform().localPosition().x, 2.0f, 1e-4);  // the pose where it stopped
    Frames(3);
    animator.enabled(true);
    Frames(1);
    EXPECT_EQ(recorder.names(), (Events{"DisableAnimator", "Hit"}));
}

TEST_F(AnimatorTest, AnyStateTransitionAndPlayByName) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("hit", AnimatorParameterType::Trigger);
    c->AddParameter("stage", AnimatorParameterType::Int);
    c->AddState("Idle", Clip("Idle", 1.0f, true));
    c->AddState("Hurt", Clip("Hurt", 1.0f, false));
    c->AddState("Late", Clip("Late", 1.0f, false));
    c->AddTransition(AnimatorController::kAnyState, "Hurt")->When("hit");
    c->AddTransition("Idle", "Late")->When("stage", AnimatorConditionMode::Greater, 1);
    Animator& animator = Animate(c);

    animator.SetInteger("stage", 2);
    animator.SetTrigger("hit");  // any-state transitions are tried first
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Hurt"));
    animator.SetTrigger("hit");  // not to itself
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Hurt"));
    EXPECT_TRUE(animator.GetBool("hit"));

    animator.ResetTrigger("hit");
    animator.Play("Idle", -1, 0.5f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Hurt"));  // on the next step
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 5.0f);
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Late"));
}

TEST_F(AnimatorTest, MisuseIsIgnored) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("flag", AnimatorParameterType::Bool);
    c->AddState("Idle", Clip("Idle", 1.0f, true));
    Animator& animator = Animate(c);
    animator.SetBool("missing", true);
    animator.SetTrigger("flag");  // a bool, not a trigger
    animator.SetFloat("flag", 2.0f);
    animator.Play("Nowhere");
    animator.Play("Idle", 3);
    Frames(2);
    EXPECT_FALSE(animator.GetBool("flag"));
    EXPECT_FALSE(animator.GetBool("missing"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));

    Animator& bare = go.AddComponent<Animator>();  // no controller at all
    bare.SetTrigger("x");
    bare.Play("Idle");
    Frames(1);
    EXPECT_EQ(bare.GetCurrentAnimatorStateInfo().name, "");
}

TEST_F(AnimatorTest, DestroyingTheObjectFromAnEventEndsThePass) {
    auto clip = Clip("Boom", 1.0f, false, {{0.1f, "DestroyObject", {}}, {0.2f, "Hit", {}}});
    Animator& animator = Animate(OneState(clip));
    animator.speed = 30.0f;
    Events seen;
    recorder.mirror = &seen;
    Frames(1);  // the object is gone at the end of this frame
    EXPECT_EQ(seen, (Events{"DestroyObject"}));
    Frames(2);
    EXPECT_EQ(world.FindObjectOfType<Animator>(), nullptr);
}

// A state entered again animates the child its clip names as the hierarchy stands then, however
// the child changed while another state played.
TEST_F(AnimatorTest, ReenteredStateFindsTheChildItAnimatesAnew) {
    struct Case {
        const char* name;
        bool armAtStart;
        bool oldArmLives;  // and must no longer move
        // While resting: changes the hierarchy; returns the arm the clip should move after.
        std::function<GameObject*(World&, GameObject& root, GameObject* arm)> change;
    };
    const Case cases[] = {
        {"replaced", true, false,
         [](World& w, GameObject& root, GameObject* arm) {
             w.DestroyImmediate(arm);
             return &w.CreateGameObject("Arm", &root.transform());
         }},
        {"moved away", true, true,
         [](World& w, GameObject& /*root*/, GameObject* arm) {
             arm->transform().SetParent(&w.CreateGameObject("Elsewhere").transform());
             return static_cast<GameObject*>(nullptr);
         }},
        {"made late", false, false,
         [](World& w, GameObject& root, GameObject* /*arm*/) {
             return &w.CreateGameObject("Arm", &root.transform());
         }},
    };
    auto wave = std::make_shared<AnimationClip>();
    wave->name = "Wave";
    wave->length = 1.0f;
    wave->loop = true;
    ASSERT_TRUE(wave->AddCurve("Arm", "localPosition.x", ClipCurve::Scalar({{0, 0}, {1, 10}})));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("resting", AnimatorParameterType::Bool);
    controller->AddState("Wave", wave);
    controller->AddState("Rest", Clip("Rest", 1.0f, true));
    controller->AddTransition("Wave", "Rest")->When("resting", AnimatorConditionMode::If);
    controller->AddTransition("Rest", "Wave")->When("resting", AnimatorConditionMode::IfNot);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = world.CreateGameObject("root");
        GameObject* arm =
            c.armAtStart ? &world.CreateGameObject("Arm", &root.transform()) : nullptr;
        Animator& animator = root.AddComponent<Animator>();
        animator.controller(controller);
        Frames(15);
        animator.SetBool("resting", true);
        Frames(2);
        GameObject* moving = c.change(world, root, arm);
        if (c.oldArmLives) {
            arm->transform().localPosition({-1, 0, 0});
        }
        animator.SetBool("resting", false);
        Frames(15);
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Wave"));
        if (moving) {
            EXPECT_GT(moving->transform().localPosition().x, 1.0f);
        }
        if (c.oldArmLives) {
            EXPECT_EQ(arm->transform().localPosition().x, -1.0f);
        }
    }
}

}  // namespace
}  // namespace engine::test

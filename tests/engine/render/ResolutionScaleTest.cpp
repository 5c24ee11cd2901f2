/*
 * Feeds made-up frame times to a ResolutionScale and checks the scale it settles on. No rendering
 * or clock is involved: the durations passed to Add drive it, so the results are repeatable.
 */
#include <gtest/gtest.h>

#include "engine/render/ResolutionScale.h"

namespace engine {
namespace {

constexpr float kSlow = 1.0f / 20.0f;
constexpr float kFast = 1.0f / 60.0f;

// Returns the scale after the last frame; the state stays in the object, so successive calls
// continue one history.
float Feed(ResolutionScale& scale, float seconds, int frames) {
    for (int i = 0; i < frames; ++i) {
        scale.Add(seconds);
    }
    return scale.scale();
}

TEST(ResolutionScaleTest, StartsAtThePixelRatioCap) {
    struct Case {
        float devicePixelRatio;
        float start;
    };
    // These fit 2 / ratio held between 0.3 and 1: ratio 3 gives 2/3, ratio 0.5 would give 4 and is
    // held at 1, and ratio 20 would give 0.1 and is raised to 0.3.
    for (const Case c : {Case{1.0f, 1.0f}, Case{2.0f, 1.0f}, Case{3.0f, 2.0f / 3.0f},
                         Case{0.5f, 1.0f}, Case{20.0f, 0.3f}}) {
        EXPECT_FLOAT_EQ(ResolutionScale(c.devicePixelRatio).scale(), c.start)
            << "device pixel ratio " << c.devicePixelRatio;
    }
}

TEST(ResolutionScaleTest, SlowFramesStepDownToTheFloorAndFastOnesBackUpToTheCap) {
    ResolutionScale scale(3.0f);
    const float start = scale.scale();
    EXPECT_LT(Feed(scale, kSlow, 20), start);
    EXPECT_FLOAT_EQ(Feed(scale, kSlow, 2000), 0.3f);
    // Rising waits for time to spare over several windows, then reaches the cap, no further.
    EXPECT_FLOAT_EQ(Feed(scale, kFast, 40), 0.3f);
    EXPECT_FLOAT_EQ(Feed(scale, kFast, 20000), start);
}

TEST(ResolutionScaleTest, HitchesAndFramesNearTheBudgetLeaveTheScale) {
    ResolutionScale scale(3.0f);
    const float start = scale.scale();
    EXPECT_FLOAT_EQ(Feed(scale, 2.0f, 100), start);  // a pause or a load, not a slow device
    Feed(scale, kSlow, 20);
    const float lowered = scale.scale();
    // Taken from the default options, so the test follows a changed budget.
    const float nearBudget = 0.98f * ResolutionScale::Options{}.budgetSeconds;
    EXPECT_FLOAT_EQ(Feed(scale, nearBudget, 2000), lowered);  // within the budget, no spare
}

TEST(ResolutionScaleTest, AStepUpThatDoesNotFitWaitsLongerBeforeTheNextTry) {
    ResolutionScale scale(3.0f);
    Feed(scale, kSlow, 40);
    int first = 0;
    const float low = scale.scale();
    // Counts the fast frames needed before the first step up; the second loop repeats this after
    // that step has failed.
    while (scale.scale() == low) {
        scale.Add(kFast);
        ++first;
    }
    Feed(scale, kSlow, 20);  // the finer scene was too slow: back down
    const float back = scale.scale();
    int second = 0;
    while (scale.scale() == back) {
        scale.Add(kFast);
        ++second;
    }
    EXPECT_GT(second, first);
}

}  // namespace
}  // namespace engine

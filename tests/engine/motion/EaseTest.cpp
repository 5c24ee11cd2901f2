#include "engine/motion/Ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

struct Family {
    Ease in, out, inOut;
    bool overshoots;
};

const std::vector<Family> kFamilies = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, false},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, false},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, false},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, false},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, false},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, false},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, false},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, true},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, true},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, false},
};

TEST(EaseTest, EveryCurveStartsAndEndsExactlyAndMirrorsItsPartners) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(static_cast<int>(f.in));
        for (Ease e : {f.in, f.out, f.inOut}) {
            EXPECT_EQ(ApplyEase(e, 0.0f), 0.0f);
            EXPECT_EQ(ApplyEase(e, 1.0f), 1.0f);
            EXPECT_EQ(ApplyEase(e, -0.5f), 0.0f);
            EXPECT_EQ(ApplyEase(e, 1.5f), 1.0f);
        }
        EXPECT_NEAR(ApplyEase(f.inOut, 0.5f), 0.5f, 1e-3f);
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            // Out is In turned round; InOut is In squeezed into the first half (Back and Elastic
            // use a stronger overshoot for InOut, as is usual).
            EXPECT_NEAR(ApplyEase(f.out, t), 1.0f - ApplyEase(f.in, 1.0f - t), 1e-4f) << t;
            if (!f.overshoots) {
                if (t < 0.5f) {
                    EXPECT_NEAR(ApplyEase(f.inOut, t), ApplyEase(f.in, 2.0f * t) / 2.0f, 2e-3f)
                        << t;
                }
                EXPECT_GE(ApplyEase(f.in, t), 0.0f);
                EXPECT_LE(ApplyEase(f.in, t), 1.0f);
            }
        }
    }
    EXPECT_EQ(ApplyEase(Ease::Linear, 0.3f), 0.3f);
    EXPECT_NEAR(ApplyEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
}

}  // namespace
}  // namespace engine::test

#include "app/run/FramePacer.h"

#include <gtest/gtest.h>

namespace {

// Runs frames that each take `work` seconds (plus whatever the pacer asks to sleep) and returns
// the frames per second over the last `measure` seconds.
double RateOf(FramePacer& pacer, double work, double seconds = 3.0, double measure = 1.0) {
    double now = 0.0;
    int counted = 0;
    while (now < seconds) {
        now += work;
        now += pacer.AfterFrame(now);
        if (now >= seconds - measure) {
            ++counted;
        }
    }
    return counted / measure;
}

struct PaceCase {
    const char* name;
    double refresh;  // Hz, 0: the display does not say
    bool vsync;      // the driver accepted a swap interval
    double work;     // seconds a frame takes without sleeping
    double rate;     // frames per second expected
    bool pacing;
};

class FramePacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacing, HoldsTheDisplaysRate) {
    const PaceCase& c = GetParam();
    FramePacer pacer(c.refresh, c.vsync);
    EXPECT_NEAR(RateOf(pacer, c.work), c.rate, 1.5);
    EXPECT_EQ(pacer.pacing(), c.pacing);
}

INSTANTIATE_TEST_SUITE_P(
    App, FramePacing,
    ::testing::Values(
        // No vsync granted: a static screen would run at 1000 fps.
        PaceCase{"NoVsync", 60.0, false, 0.001, 60.0, true},
        PaceCase{"NoVsyncUnknownRate", 0.0, false, 0.001, 60.0, true},
        PaceCase{"NoVsync144Hz", 144.0, false, 0.001, 144.0, true},
        // Vsync accepted but swaps do not wait (a virtual display): found out and paced.
        PaceCase{"VsyncThatDoesNotWait", 60.0, true, 0.0005, 60.0, true},
        // Swaps that wait for the display: the pacer stays out of the way.
        PaceCase{"VsyncThatWaits", 60.0, true, 1.0 / 60.0, 60.0, false},
        // Frames slower than the display are not slowed further.
        PaceCase{"SlowFrames", 60.0, false, 0.025, 40.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacer, AStallBringsNoBurstOfShortFrames) {
    FramePacer pacer(60.0, false);
    double now = 0.0;
    for (int i = 0; i < 10; ++i) {
        now += 0.001 + pacer.AfterFrame(now + 0.001);
    }
    now += 0.5;  // a long frame
    const double afterStall = pacer.AfterFrame(now);
    EXPECT_DOUBLE_EQ(afterStall, 0.0);
    EXPECT_NEAR(pacer.AfterFrame(now + 0.001), pacer.period() - 0.001, 1e-9);
}

}  // namespace

// Where along the fish to catch's loop the ring is green: both ends of the window count.

#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorGame.h"

namespace {

struct Case {
    float distance;
    bool green;
};

TEST(HandFishingSurvivorGameWindow, BothEndsOfTheWindowAreGreen) {
    const Case cases[] = {
        {0.0f, false}, {std::nextafter(1.8f, 0.0f), false},  {1.8f, true},  {2.7f, true},
        {3.6f, true},  {std::nextafter(3.6f, 10.0f), false}, {6.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HandFishingSurvivorGame::IsInGreenWindow(c.distance), c.green) << c.distance;
    }
}

}  // namespace

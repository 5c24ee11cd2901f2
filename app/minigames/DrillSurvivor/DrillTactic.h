#pragma once
// Drilling, played as a person plays it: holds to speed the drill up until the marker is seen
// past the band's top mark, lets go, and presses again once it is seen low in the band. With a
// reaction delay every climb runs over the band for a while, which the ice's crack tolerates
// only so long; the margin is how much of that tolerance was left when the plug dropped.

#include <algorithm>

#include "app/bot/AutoPlayTactic.h"

class DrillTactic : public AutoPlayTactic {
public:
    // The band is 0.25 to 0.7 of the slider; a press at 0.4 leaves room for a late finger.
    static constexpr float kPressAt = 0.40f;
    static constexpr float kBandHigh = 0.7f;

    const char* game() const override { return "drilling"; }
    const void* Finds(const engine::World& world) const override;
    void Begin() override;
    FingerWish Decide(engine::World& world, double now) override;
    std::string Margin() const override;
    // Seconds of over-speed the ice would still have taken before breaking.
    std::optional<double> Slack() const override {
        return toleranceLeft_ < 0.0 ? std::nullopt : std::optional(toleranceLeft_);
    }

    float lowestHeld() const { return lowest_; }
    float highestHeld() const { return highest_; }

private:
    void MeasureIce(const engine::World& world);

    bool held_ = false;
    bool regulating_ = false;
    float lowest_ = 1.0f;
    float highest_ = 0.0f;
    double lastSeen_ = -1.0;
    double overSpeed_ = 0.0;
    double toleranceLeft_ = -1.0;
};

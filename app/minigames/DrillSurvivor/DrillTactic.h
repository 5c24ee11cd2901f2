#pragma once
// Drilling: holds to speed the drill up and lets go to slow it, keeping the marker on the
// panel's slider inside the green band between its limits.

#include <algorithm>

#include "app/bot/AutoPlayTactic.h"

class DrillTactic : public AutoPlayTactic {
public:
    // The band is 0.25 to 0.7 of the slider; these leave room for a frame's late reaction.
    static constexpr float kPressAt = 0.40f;
    static constexpr float kReleaseAt = 0.55f;
    static constexpr float kBandLow = 0.25f;
    static constexpr float kBandHigh = 0.7f;

    const char* game() const override { return "drilling"; }
    const void* Finds(const engine::World& world) const override;
    void Begin() override;
    FingerWish Decide(engine::World& world, double now) override;
    std::string Margin() const override;
    std::optional<double> Slack() const override {
        return std::min(lowest_ - kBandLow, kBandHigh - highest_);
    }

    float lowestHeld() const { return lowest_; }
    float highestHeld() const { return highest_; }

private:
    bool held_ = false;
    bool regulating_ = false;
    float lowest_ = 1.0f;
    float highest_ = 0.0f;
};

#pragma once
// Bear: waits for the cage's outline to turn green (the bear stands under it), drops the cage a
// reaction time later, then holds a fresh press for the knife until the skin is off.

#include "app/AutoPlayTactic.h"

class BearTactic : public AutoPlayTactic {
public:
    static constexpr double kReaction = 0.3;
    // How long the bear stands under the cage, as a player learns it by watching.
    static constexpr double kWait = 3.0;

    const char* game() const override { return "bear"; }
    const void* Finds(const engine::World& world) const override;
    void Begin() override;
    FingerWish Decide(engine::World& world, double now) override;
    std::string Margin() const override;
    std::optional<double> Slack() const override { return waitLeft_; }

    // Seconds of the bear's wait left at the press; negative before it.
    double waitLeft() const { return waitLeft_; }

private:
    bool wasGreen_ = false;
    double greenSince_ = 0.0;
    double waitLeft_ = -1.0;
};

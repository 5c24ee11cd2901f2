#pragma once
// Bear: watches the bear walk in under the cage and drops the cage once the outline is drawn
// green (the bear stands under it), a prepared player's reaction later; then holds a fresh
// press for the knife until the skin is off.

#include "app/bot/AutoPlayTactic.h"

class BearTactic : public AutoPlayTactic {
public:
    // A player who has watched the bear walk in is waiting for the green and presses about a
    // fifth of a second after it shows; there is no hurry beyond that, since the bear stands
    // still for its whole wait.
    static constexpr double kReaction = 0.2;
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
    // Seconds the knife was cutting: what the skin's paths and knife ask of the finger.

private:
    bool wasGreen_ = false;
    double greenSince_ = 0.0;  // the first frame seen green
    double lastRed_ = 0.0;
    double arrived_ = 0.0;
    double waitLeft_ = -1.0;
    double lastSkinning_ = -1.0;
    double skinHeld_ = 0.0;
};

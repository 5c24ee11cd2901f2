#pragma once
// Hand fishing: watches one green window go by to learn its rhythm, presses a reaction time
// into the next green and holds until the fish is caught.

#include "app/bot/AutoPlayTactic.h"

class FishingTactic : public AutoPlayTactic {
public:
    static constexpr double kReaction = 0.25;  // seconds into the green

    const char* game() const override { return "fishing"; }
    const void* Finds(const engine::World& world) const override;
    void Begin() override;
    FingerWish Decide(engine::World& world, double now) override;
    std::string Margin() const override;
    std::optional<double> Slack() const override { return pressedInto_; }

    // Seconds from the ring turning green to the press; negative before the press.
    double pressedInto() const { return pressedInto_; }

private:
    bool wasGreen_ = false;
    double greenSince_ = 0.0;
    double lastWindow_ = -1.0;  // the last whole green window seen, if any
    double pressedInto_ = -1.0;
};

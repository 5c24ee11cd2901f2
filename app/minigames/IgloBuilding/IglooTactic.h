#pragma once
// Igloo building: holds to saw, holds each polishing button still red on the panel until it
// turns green, and holds to build; every stage with a press of its own.

#include "app/bot/AutoPlayTactic.h"

class IglooTactic : public AutoPlayTactic {
public:
    const char* game() const override { return "igloo"; }
    const void* Finds(const engine::World& world) const override;
    void Begin() override {}
    FingerWish Decide(engine::World& world, double now) override;
    std::string Margin() const override { return {}; }
};

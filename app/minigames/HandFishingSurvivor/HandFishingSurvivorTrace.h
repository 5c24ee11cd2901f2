#pragma once
// The hand-fishing game's trace: each change of the ring's colour, the fish to catch taking the
// bait, and every fish that flees.

#include "app/trace/MiniGameTrace.h"

namespace engine {
class Object;
}

class HandFishingSurvivorTrace : public MiniGameTrace {
public:
    explicit HandFishingSurvivorTrace(const engine::Object& owner) : owner_(owner) {}

    void SurvivorGameInstantiated(engine::GameObject& survivorGame) override;

private:
    const engine::Object& owner_;
};

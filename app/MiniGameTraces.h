#pragma once
// The mini-games' trace observers, one per mini-game folder. A new mini-game adds its own
// observer to the list in MiniGameTraces.cpp.

#include <memory>
#include <vector>

#include "app/MiniGameTrace.h"

namespace engine {
class Object;
}

class MiniGameTraces {
public:
    // Their handlers are skipped once `owner` is destroyed.
    explicit MiniGameTraces(const engine::Object& owner);

    void SurvivorGameInstantiated(engine::GameObject& survivorGame);

private:
    std::vector<std::unique_ptr<MiniGameTrace>> traces_;
};

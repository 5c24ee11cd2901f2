#pragma once
// The mini-games' trace observers, one per mini-game folder; the program installs their makers
// (app/minigames) before a game scene is traced.

#include <functional>
#include <memory>
#include <vector>

#include "app/trace/MiniGameTrace.h"

namespace engine {
class Object;
}

class MiniGameTraces {
public:
    using Factory = std::function<std::unique_ptr<MiniGameTrace>(const engine::Object& owner)>;

    static void Install(std::vector<Factory> factories);

    // Their handlers are skipped once `owner` is destroyed.
    explicit MiniGameTraces(const engine::Object& owner);

    void SurvivorGameInstantiated(engine::GameObject& survivorGame);

private:
    static inline std::vector<Factory> s_factories;

    std::vector<std::unique_ptr<MiniGameTrace>> traces_;
};

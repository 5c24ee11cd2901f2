/*
 * Makes one observer from each installed factory and passes every new mini-game to all of them, in
 * the order of installation.
 */
#include "app/trace/MiniGameTraces.h"

void MiniGameTraces::Install(std::vector<Factory> factories) {
    // Replaces the earlier list; observers already made from it stay as they are.
    s_factories = std::move(factories);
}

MiniGameTraces::MiniGameTraces(const engine::Object& owner) {
    for (const Factory& make : s_factories) {
        traces_.push_back(make(owner));
    }
}

void MiniGameTraces::SurvivorGameInstantiated(engine::GameObject& survivorGame) {
    for (const auto& trace : traces_) {
        trace->SurvivorGameInstantiated(survivorGame);
    }
}

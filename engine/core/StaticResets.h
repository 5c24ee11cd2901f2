#pragma once
// Static state that must not outlive a world (a singleton's registration, a game-wide flag)
// registers a reset here; every reset runs when a world is torn down, after its objects are
// gone, so one test never sees another's leftovers. Static events are emptied by StaticEvents.
// Main thread only.

#include <functional>

namespace engine {

class StaticResets {
public:
    // Runs at every teardown from now on, in the order of registration. A reset registered
    // while the resets run also runs in that pass, so nothing set up then survives it.
    static void Register(std::function<void()> reset);
    static void RunAll();
};

}  // namespace engine

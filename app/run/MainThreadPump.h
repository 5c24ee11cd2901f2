#pragma once
// Runs the work that SDK worker threads hand back to the main thread (the store's completed
// asynchronous saves), at the start of every frame, so a completion posted during one frame
// runs in a later one.

#include "engine/core/WorldSystem.h"

class MainThreadPump : public engine::WorldSystem {
public:
    using engine::WorldSystem::WorldSystem;
    void PollInput() override;
};

#pragma once
// Writes the current preference store at the end of every frame (only when something changed),
// when the application pauses and when it quits, so a kill loses at most the frame in progress.
// Every world has one, added first, so the saving precedes the other end-of-frame systems.

#include "engine/core/WorldSystem.h"

namespace engine {

class PreferenceSaver : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void EndOfFrame() override;
    void ApplicationPause(bool paused) override;
    void ApplicationQuit() override;
};

}  // namespace engine

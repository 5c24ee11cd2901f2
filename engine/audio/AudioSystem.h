#pragma once
// AudioSystem: advances the current audio back-end's clock once a frame by the unscaled frame
// time (sound does not slow with the time scale). Added by the first AudioSource.

#include "engine/core/WorldSystem.h"

namespace engine {

class AudioSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;
    void EndOfFrame() override;
};

}  // namespace engine

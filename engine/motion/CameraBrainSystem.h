#pragma once
// CameraBrainSystem: the enabled virtual cameras and brains of a world; drives every enabled
// brain in LateStep (after all LateUpdates, so views see where their targets ended up).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

class CameraBrainSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Add(VirtualCamera& view);
    void Remove(VirtualCamera& view);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    // The highest-priority enabled view, the most recently enabled among equals; or nullptr.
    VirtualCamera* Best() const;

    void LateStep() override;

private:
    std::vector<Ref<VirtualCamera>> views_;
    std::vector<Ref<CameraBrain>> brains_;
    std::vector<Ref<CameraBrain>> stepping_;  // LateStep's copy of brains_, kept for its capacity
};

}  // namespace engine

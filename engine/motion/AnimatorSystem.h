#pragma once
// AnimatorSystem: advances every Animator and Animation of the world at step 8 of the frame
// (after tweens, before LateUpdate), in the order they were awoken, by the scaled frame time.
// One added during the pass starts on the next frame.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AnimatedComponent;

class AnimatorSystem : public WorldSystem {
public:
    explicit AnimatorSystem(World& world) : WorldSystem(world) {}

    void Add(AnimatedComponent& component);
    void AdvanceAnimators() override;

private:
    std::vector<ObjectId> members_;
};

}  // namespace engine

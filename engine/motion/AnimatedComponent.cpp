#include "engine/motion/AnimatedComponent.h"

#include "engine/core/World.h"
#include "engine/motion/AnimatorSystem.h"

namespace engine {

void AnimatedComponent::Awake() {
    world().System<AnimatorSystem>().Add(*this);
}

}  // namespace engine

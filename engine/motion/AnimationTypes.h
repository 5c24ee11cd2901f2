#pragma once
// Registers Animator and Animation with the type registry, and the clip and controller loaders
// with Resources. RegisterMotionTypes calls it.

namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine

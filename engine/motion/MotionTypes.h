#pragma once
// Registers the data-configurable components of engine/motion. Call once at start-up.

namespace engine {

class TypeRegistry;

void RegisterMotionTypes(TypeRegistry& registry);

}  // namespace engine

#pragma once
// Registers the physics components and ForceMode, and loads the project physics settings
// (which also gives the data layer its layer names). Call once at start-up, before loading data.

namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine

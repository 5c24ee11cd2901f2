#pragma once

namespace engine {
class TypeRegistry;
}

// The components of the ice-drilling mini-game that its templates name.
void RegisterDrillSurvivorTypes(engine::TypeRegistry& registry);

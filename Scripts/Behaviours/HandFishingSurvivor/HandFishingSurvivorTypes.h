#pragma once

namespace engine {
class TypeRegistry;
}

// The components of the hand-fishing mini-game that its templates name.
void RegisterHandFishingSurvivorTypes(engine::TypeRegistry& registry);

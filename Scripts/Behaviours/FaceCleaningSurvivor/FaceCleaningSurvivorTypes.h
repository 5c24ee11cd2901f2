#pragma once

namespace engine {
class TypeRegistry;
}

// The components of the face-thawing mini-game that its templates name.
void RegisterFaceCleaningSurvivorTypes(engine::TypeRegistry& registry);

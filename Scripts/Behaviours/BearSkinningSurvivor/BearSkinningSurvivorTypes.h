#pragma once

namespace engine {
class TypeRegistry;
}

// The components of the bear mini-game that its templates name.
void RegisterBearSkinningSurvivorTypes(engine::TypeRegistry& registry);

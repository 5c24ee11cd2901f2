#pragma once

namespace engine {
class TypeRegistry;
}

// The components of the igloo mini-game's stages that its template and the in-game panel name.
void RegisterIgloBuildingTypes(engine::TypeRegistry& registry);

#pragma once
// Registers the graphics components, their enums, and the Mesh and Material loaders
// (".json" under the assets root). Call once at start-up, before loading data.

namespace engine {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& registry);

}  // namespace engine

#pragma once
// Registers the components of the shared tools.

namespace engine {
class TypeRegistry;
}

void RegisterUtilitiesTypes(engine::TypeRegistry& registry);

#pragma once
// Registers the UI components and their enums. Call once at start-up, before loading data.

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine

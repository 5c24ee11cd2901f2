#pragma once
// The start-up folder's registration hook: the start-up component and the application manager.

namespace engine {
class TypeRegistry;
}

void RegisterStartupTypes(engine::TypeRegistry& registry);

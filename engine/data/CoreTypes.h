#pragma once
// The data layer's own registrations: Transform (set by a file's "transform" key, reflected for
// cloning and typed access) and the Template loader. Call once at start-up, before loading.

namespace engine {

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace engine

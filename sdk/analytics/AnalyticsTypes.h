#pragma once
// Registers the analytics components and the loaders of the analytics assets.

namespace engine {
class TypeRegistry;
}

void RegisterAnalyticsTypes(engine::TypeRegistry& registry);

#pragma once
// The ad folder's registration hook: its components, and the loaders of its settings assets
// (JSON records under assets/Settings/Ads).

namespace engine {
class TypeRegistry;
}

void RegisterAdTypes(engine::TypeRegistry& registry);

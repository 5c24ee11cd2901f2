#pragma once

namespace engine {
class TypeRegistry;
}

// Every component of the game that scene and template files may name.
void RegisterGameTypes(engine::TypeRegistry& registry);

#pragma once

namespace engine {
class TypeRegistry;
}

// The components of the game frame (managers, panels, level flow, mini-game bases) that scene
// and template files may name. Each mini-game folder registers its own beside it.
void RegisterFrameTypes(engine::TypeRegistry& registry);

#pragma once

namespace engine {
class TypeRegistry;
}

// The in-game panel, which shows every mini-game's progress and so sits above them all.
void RegisterGameUiTypes(engine::TypeRegistry& registry);

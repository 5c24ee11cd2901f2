#pragma once
// Marks the root of a character template.

#include <memory>

#include "engine/core/Component.h"
#include "engine/data/Template.h"
#include "engine/data/TypeBuilder.h"

class CharacterBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CharacterBehaviour>&) {}
};

// A loaded (not instantiated) character template.
using CharacterTemplate = std::shared_ptr<const engine::Template>;

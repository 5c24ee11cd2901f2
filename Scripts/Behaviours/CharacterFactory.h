#pragma once
// Hands out the character templates by kind.

#include "Scripts/Behaviours/CharacterBehaviour.h"
#include "Scripts/Behaviours/CharacterType.h"

class CharacterFactory : public engine::Component {
public:
    static constexpr const char* kTypeName = "CharacterFactory";
    static void Reflect(engine::TypeBuilder<CharacterFactory>&) {}

    // The loaded template, or empty for any other kind.
    CharacterTemplate GetCharacter(CharacterType characterType) const;
};

#include "Scripts/Behaviours/CharacterFactory.h"

#include "engine/data/Resources.h"

CharacterTemplate CharacterFactory::GetCharacter(CharacterType characterType) const {
    switch (characterType) {
        case CharacterType::DefaultManCharacter:
            return engine::Resources::Load<engine::Template>("Characters/DefaultManCharacter");
        case CharacterType::DefaultWomanCharacter:
            return engine::Resources::Load<engine::Template>("Characters/DefaultWomanCharacter");
    }
    return nullptr;
}

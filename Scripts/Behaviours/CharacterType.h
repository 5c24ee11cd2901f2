#pragma once

enum class CharacterType { DefaultManCharacter = 0, DefaultWomanCharacter = 1 };

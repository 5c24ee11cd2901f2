#pragma once
// The polishing stage of the igloo mini-game. For now only the two events through which the
// in-game panel shows and hides its side buttons; the rest of the class comes with the igloo
// mini-game.

#include "Scripts/Behaviours/SubGame.h"
#include "engine/core/Event.h"

class PolishIgloStoneSubGame : public SubGame {
public:
    static inline engine::StaticEvent<> OnPolishIgleStoneStarted;
    // A second after the third side is smooth.
    static inline engine::StaticEvent<> OnPolishIgleStoneEnded;
};

#pragma once
// The skinning stage of the bear mini-game. For now only the events that drive the in-game
// panel's skin indicators; the rest of the class comes with the bear mini-game.

#include "Scripts/Behaviours/SubGame.h"
#include "engine/core/Event.h"

class SkinningSubGame : public SubGame {
public:
    static inline engine::StaticEvent<> OnSkinningStarted;
    // Every frame in which the knife cuts along the path with this number.
    static inline engine::StaticEvent<int> OnBladeCutPath;
};

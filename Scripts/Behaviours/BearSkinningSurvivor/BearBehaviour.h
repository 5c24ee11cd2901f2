#pragma once
// The bear of the catching stage. For now only the event that puts the claws on the in-game
// panel; the rest of the class comes with the bear mini-game.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BearBehaviour : public engine::Component {
public:
    // Half a second after the bear has reached the player.
    static inline engine::StaticEvent<> OnBearAttacked;
};

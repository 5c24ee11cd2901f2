#pragma once
// The trace of one mini-game folder's events. MiniGameTraces makes one of each with the game
// scene's trace and hands it every mini-game a game area makes.

namespace engine {
class GameObject;
}

class MiniGameTrace {
public:
    virtual ~MiniGameTrace() = default;

    // Just made by its area: nothing of the mini-game has subscribed to its parts yet.
    virtual void SurvivorGameInstantiated(engine::GameObject& survivorGame) = 0;
};

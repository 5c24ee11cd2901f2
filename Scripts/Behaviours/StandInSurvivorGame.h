#pragma once
// A stand-in mini-game for areas whose real game is not built yet: a press finalises it and it
// reports success half a second later.

#include "Scripts/Behaviours/SurvivorGame.h"

class StandInSurvivorGame : public SurvivorGame {
public:
    static void Reflect(engine::TypeBuilder<StandInSurvivorGame>& type);

    void Initialize(CharacterTemplate characterBehaviour) override;
    void OnDestroy() override;

private:
    void OnPress();

    float _resultDelay = 0.5f;
    bool _isFinished = false;
};

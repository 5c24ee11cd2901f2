#pragma once
// The game-wide event hub of the game scene: senders and receivers never refer to each other.

#include "core/CustomBehaviour.h"
#include "engine/core/Event.h"

class EventManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "EventManager";

    engine::Event<int> OnChangeDiamondAmount;
    engine::Event<int, bool, bool> OnAddDiamond;
    engine::Event<> OnStartGame;
    engine::Event<bool> OnLevelFinished;
    engine::Event<> OnLevelStarted;
    engine::Event<> OnLevelRestarted;

    using CustomBehaviour::Initialize;

    void StartGame() { OnStartGame.Raise(); }
    void StartLevel() { OnLevelStarted.Raise(); }
    void RestartLevel() { OnLevelRestarted.Raise(); }
    void LevelCompleted() { OnLevelFinished.Raise(true); }
    void LevelFailed() { OnLevelFinished.Raise(false); }
    void ChangeDiamondAmount(int amount) { OnChangeDiamondAmount.Raise(amount); }
    void AddDiamond(int value, bool withTextAnim, bool withIconAnim) {
        OnAddDiamond.Raise(value, withTextAnim, withIconAnim);
    }
};

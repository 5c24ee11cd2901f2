#include "app/GameTrace.h"

#include "Scripts/Behaviours/SurvivorGame.h"
#include "core/EventManager.h"
#include "core/InputController.h"
#include "engine/core/World.h"
#include "engine/system/Trace.h"

namespace {
void Emit(const char* event) {
    engine::Trace::Emit(event);
}
}  // namespace

void GameTrace::AttachTo(engine::World& world) {
    if (world.FindObjectOfType<EventManager>()) {
        world.CreateGameObject("GameTrace").AddComponent<GameTrace>();
    }
}

void GameTrace::Awake() {
    if (EventManager* hub = world().FindObjectOfType<EventManager>()) {
        // Owned by this component: they end with it.
        hub->OnStartGame.Subscribe([] { Emit("StartGame"); }, this);
        hub->OnLevelStarted.Subscribe([] { Emit("LevelStarted"); }, this);
        hub->OnLevelRestarted.Subscribe([] { Emit("LevelRestarted"); }, this);
        hub->OnLevelFinished.Subscribe(
            [](bool success) {
                engine::Trace::Emit("LevelFinished", {{"success", success}});
            },
            this);
        hub->OnChangeDiamondAmount.Subscribe(
            [](int amount) {
                engine::Trace::Emit("ChangeDiamondAmount", {{"amount", amount}});
            },
            this);
        hub->OnAddDiamond.Subscribe(
            [](int value, bool withTextAnim, bool withIconAnim) {
                engine::Trace::Emit("AddDiamond", {{"value", value},
                                                   {"withTextAnim", withTextAnim},
                                                   {"withIconAnim", withIconAnim}});
            },
            this);
    }
    staticTokens_ = {
        InputController::OnPressPerformed.Subscribe([] { Emit("PressPerformed"); }, this),
        InputController::OnPressCancelled.Subscribe([] { Emit("PressCancelled"); }, this),
        SurvivorGame::OnGameFinalized.Subscribe([] { Emit("GameFinalized"); }, this),
    };
}

void GameTrace::OnDestroy() {
    InputController::OnPressPerformed.Unsubscribe(staticTokens_[0]);
    InputController::OnPressCancelled.Unsubscribe(staticTokens_[1]);
    SurvivorGame::OnGameFinalized.Unsubscribe(staticTokens_[2]);
}

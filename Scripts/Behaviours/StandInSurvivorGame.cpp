#include "Scripts/Behaviours/StandInSurvivorGame.h"

#include "core/InputController.h"
#include "engine/data/FieldCodecs.h"

void StandInSurvivorGame::Reflect(engine::TypeBuilder<StandInSurvivorGame>& type) {
    SurvivorGame::ReflectBase(type);
    type.Field("_resultDelay", &StandInSurvivorGame::_resultDelay);
}

void StandInSurvivorGame::Initialize(CharacterTemplate characterBehaviour) {
    SurvivorGame::Initialize(std::move(characterBehaviour));
    InputController::OnPressPerformed.Subscribe(this, &StandInSurvivorGame::OnPress);
}

void StandInSurvivorGame::OnPress() {
    if (_isFinished) {
        return;
    }
    _isFinished = true;
    InputController::OnPressPerformed.Unsubscribe(this, &StandInSurvivorGame::OnPress);
    FinalizeGame();
    SurvivorGameEndedSuccess(_resultDelay);
}

void StandInSurvivorGame::OnDestroy() {
    InputController::OnPressPerformed.Unsubscribe(this, &StandInSurvivorGame::OnPress);
}

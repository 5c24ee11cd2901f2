#include "Scripts/Behaviours/CutIgloStoneSubGame.h"

#include "Scripts/Behaviours/SawBehaviour.h"
#include "core/InputController.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Tween.h"

namespace {
constexpr float kMoveSeconds = 1.0f;
constexpr float kShowSeconds = 2.0f;  // from the start of the move
}  // namespace

void CutIgloStoneSubGame::Reflect(engine::TypeBuilder<CutIgloStoneSubGame>& type) {
    SubGame::ReflectBase(type);
    type.Field("_sawBehaviour", &CutIgloStoneSubGame::_sawBehaviour)
        .Required()
        .Field("_cuttedStoneTransform", &CutIgloStoneSubGame::_cuttedStoneTransform)
        .Required()
        .Field("_cuttedStoneLastTransform", &CutIgloStoneSubGame::_cuttedStoneLastTransform)
        .Required();
}

SawBehaviour* CutIgloStoneSubGame::sawBehaviour() const {
    return _sawBehaviour.get();
}

void CutIgloStoneSubGame::InitializeSubGame() {
    SubGame::InitializeSubGame();
    InputController::OnPressPerformed.Subscribe(this, &CutIgloStoneSubGame::StartCutting);
    InputController::OnPressCancelled.Subscribe(this, &CutIgloStoneSubGame::StopCutting);
    if (SawBehaviour* saw = _sawBehaviour.get()) {
        saw->OnSawFinished.Subscribe(this, &CutIgloStoneSubGame::ShowCuttedStone);
    }
}

void CutIgloStoneSubGame::StartCutting() {
    if (SawBehaviour* saw = _sawBehaviour.get()) {
        saw->StartCut();
    }
}

void CutIgloStoneSubGame::StopCutting() {
    if (SawBehaviour* saw = _sawBehaviour.get()) {
        saw->StopCut();
    }
}

void CutIgloStoneSubGame::ShowCuttedStone() {
    StartCoroutine(ShowCuttedStoneCo());
}

engine::Co CutIgloStoneSubGame::ShowCuttedStoneCo() {
    DeactivateInputs();
    engine::Transform* stone = _cuttedStoneTransform.get();
    const engine::Transform* rest = _cuttedStoneLastTransform.get();
    if (stone && rest) {
        engine::Tween::Move(*stone, rest->position(), kMoveSeconds);
    }
    co_await engine::WaitForSeconds{kShowSeconds};
    FinalizeSubGame(true);
}

void CutIgloStoneSubGame::FinalizeSubGame(bool) {
    SubGame::FinalizeSubGame(true);
}

void CutIgloStoneSubGame::DeactivateInputs() {
    InputController::OnPressPerformed.Unsubscribe(this, &CutIgloStoneSubGame::StartCutting);
    InputController::OnPressCancelled.Unsubscribe(this, &CutIgloStoneSubGame::StopCutting);
    if (SawBehaviour* saw = _sawBehaviour.get()) {
        saw->OnSawFinished.Unsubscribe(this, &CutIgloStoneSubGame::ShowCuttedStone);
    }
}

void CutIgloStoneSubGame::OnDestroy() {
    DeactivateInputs();
}

#include "Scripts/Behaviours/BearSkinningSurvivor/BearCatchingSubGame.h"

#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/CageBehaviour.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "core/InputController.h"
#include "engine/data/FieldCodecs.h"

void BearCatchingSubGame::Reflect(engine::TypeBuilder<BearCatchingSubGame>& type) {
    SubGame::ReflectBase(type);
    type.Field("_bearBehaviour", &BearCatchingSubGame::_bearBehaviour)
        .Required()
        .Field("_cageBehaviour", &BearCatchingSubGame::_cageBehaviour)
        .Required()
        .Field("_loseText", &BearCatchingSubGame::_loseText)
        .Field("_chargedText", &BearCatchingSubGame::_chargedText);
}

BearBehaviour* BearCatchingSubGame::bearBehaviour() const {
    return _bearBehaviour.get();
}

CageBehaviour* BearCatchingSubGame::cageBehaviour() const {
    return _cageBehaviour.get();
}

void BearCatchingSubGame::InitializeSubGame() {
    SubGame::InitializeSubGame();
    BearBehaviour* bear = _bearBehaviour.get();
    if (!bear) {
        return;
    }
    bear->Initialize();
    bear->OnBearBecameInteractable.Subscribe(this, &BearCatchingSubGame::ActivateInputs);
    bear->OnBearAvailabilityChanged.Subscribe(this, &BearCatchingSubGame::BearAvailabilityChanged);
}

void BearCatchingSubGame::FinalizeSubGame(bool isSuccess) {
    SubGame::FinalizeSubGame(isSuccess);
}

void BearCatchingSubGame::BearAvailabilityChanged(bool isAvailable) {
    _isBearAvailableForCatch = isAvailable;
    if (CageBehaviour* cage = _cageBehaviour.get()) {
        cage->ToggleCageOutline(isAvailable);
    }
}

void BearCatchingSubGame::ActivateInputs() {
    InputController::OnPressPerformed.Subscribe(this, &BearCatchingSubGame::ReleaseTheCage);
}

void BearCatchingSubGame::ReleaseTheCage() {
    InputController::OnPressPerformed.Unsubscribe(this, &BearCatchingSubGame::ReleaseTheCage);
    CageBehaviour* cage = _cageBehaviour.get();
    if (_isBearAvailableForCatch) {
        if (cage) {
            cage->ReleaseTheCage(true);
        }
        if (BearBehaviour* bear = _bearBehaviour.get()) {
            bear->CatchedSuccessfully();
        }
        FinalizeSubGame(true);
        return;
    }
    if (cage) {
        cage->ReleaseTheCage(false);
        cage->OnCageCollidedGround.Subscribe(this, &BearCatchingSubGame::CageCollidedGround);
    }
}

void BearCatchingSubGame::CageCollidedGround(const std::string& tag) {
    if (CageBehaviour* cage = _cageBehaviour.get()) {
        cage->OnCageCollidedGround.Unsubscribe(this, &BearCatchingSubGame::CageCollidedGround);
    }
    const bool onTheBear = tag == CageBehaviour::kBearTag;
    if (onTheBear) {
        if (BearBehaviour* bear = _bearBehaviour.get()) {
            bear->EatPlayer();
        }
    }
    SurvivorGame::OnLoseReason.Raise(onTheBear ? _chargedText : _loseText);
    FinalizeSubGame(false);
}

void BearCatchingSubGame::OnDestroy() {
    if (BearBehaviour* bear = _bearBehaviour.get()) {
        bear->OnBearBecameInteractable.Unsubscribe(this, &BearCatchingSubGame::ActivateInputs);
        bear->OnBearAvailabilityChanged.Unsubscribe(this,
                                                    &BearCatchingSubGame::BearAvailabilityChanged);
    }
    // Destroyed while armed or while the cage falls (a restart), nothing may reach it any more.
    InputController::OnPressPerformed.Unsubscribe(this, &BearCatchingSubGame::ReleaseTheCage);
    if (CageBehaviour* cage = _cageBehaviour.get()) {
        cage->OnCageCollidedGround.Unsubscribe(this, &BearCatchingSubGame::CageCollidedGround);
    }
}

#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"

#include <algorithm>

#include "Scripts/Behaviours/DrillSurvivor/DrillBehaviour.h"
#include "Scripts/Behaviours/DrillSurvivor/IcePlaneBehaviour.h"
#include "core/Haptic.h"
#include "core/InputController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

namespace {
constexpr float kSpeedUpPerSecond = 0.25f;
constexpr float kSlowDownPerSecond = 0.45f;
constexpr float kEndingStep = 1.7f;
}  // namespace

void DrillSurvivorGame::Reflect(engine::TypeBuilder<DrillSurvivorGame>& type) {
    SurvivorGame::ReflectBase(type);
    // _turnSpeed is the starting speed for data, and lets tools and tests put the drill at a speed.
    type.Field("_drillBehaviour", &DrillSurvivorGame::_drillBehaviour)
        .Field("_icePlaneBehaviour", &DrillSurvivorGame::_icePlaneBehaviour)
        .Field("_turnSpeed", &DrillSurvivorGame::_turnSpeed)
        .Field("_loseText", &DrillSurvivorGame::_loseText);
}

DrillBehaviour* DrillSurvivorGame::drillBehaviour() const {
    return _drillBehaviour.get();
}

IcePlaneBehaviour* DrillSurvivorGame::icePlaneBehaviour() const {
    return _icePlaneBehaviour.get();
}

void DrillSurvivorGame::Initialize(CharacterTemplate characterBehaviour) {
    SurvivorGame::Initialize(std::move(characterBehaviour));
    SendPanelData();
    InputController::OnPressPerformed.Subscribe(this, &DrillSurvivorGame::PressPerformed);
    InputController::OnPressCancelled.Subscribe(this, &DrillSurvivorGame::PressCanceled);
    if (DrillBehaviour* drill = _drillBehaviour.get()) {
        drill->OnDrillSuccesfull.Subscribe(this, &DrillSurvivorGame::DrillSuccessfull);
    }
    if (IcePlaneBehaviour* ice = _icePlaneBehaviour.get()) {
        ice->OnIceShattered.Subscribe(this, &DrillSurvivorGame::DrillFailed);
    }
}

void DrillSurvivorGame::PressPerformed() {
    _isPressing = true;
}

void DrillSurvivorGame::PressCanceled() {
    _isPressing = false;
}

void DrillSurvivorGame::Update() {
    if (!_isInitialized) {
        return;
    }
    if (_isEndVibrationOn) {
        Haptic::Pulse();
    }
    if (_isEnded) {
        return;
    }
    const float rate = _isPressing ? kSpeedUpPerSecond : -kSlowDownPerSecond;
    _turnSpeed = std::clamp(_turnSpeed + engine::Time::deltaTime() * rate, 0.0f, 1.0f);
    _isTurnSpeedOptimal = _turnSpeed > _optimalLowLimit && _turnSpeed < _optimalHighLimit;

    DrillBehaviour* drill = _drillBehaviour.get();
    IcePlaneBehaviour* ice = _icePlaneBehaviour.get();
    if (drill) {
        drill->DrillTurningSpeed(_turnSpeed);
    }
    if (_isTurnSpeedOptimal) {
        if (drill) {
            drill->MoveDown();
        }
        if (ice) {
            ice->MoveDownFirstPiece();
        }
    }
    DriveCrackAnimation();
    SendPanelData();
}

void DrillSurvivorGame::DriveCrackAnimation() {
    IcePlaneBehaviour* ice = _icePlaneBehaviour.get();
    if (!ice) {
        return;
    }
    if (_turnSpeed > _optimalHighLimit) {
        ice->AnimatorToggle(true);
    } else if (_isTurnSpeedOptimal) {
        ice->SuccessAnimator();
    } else {
        ice->AnimatorToggle(false);
    }
}

void DrillSurvivorGame::SendPanelData() {
    DrillSurvivorGamePanelData& data = _drillSurvivorGamePanelData;
    data.TurnSpeed = _turnSpeed;
    OnDrillSurvivorGamePanelDataSent.Raise(data);
}

void DrillSurvivorGame::FinalizeGame() {
    OnDrillSurvivorGamePanelNeedToClose.Raise();
    SurvivorGame::FinalizeGame();
    _isEnded = true;
    UnSubscribeFromInputs();
}

void DrillSurvivorGame::BeginEnding() {
    if (engine::VirtualCamera* camera = _endCamera.get()) {
        camera->gameObject().SetActive(true);
    }
    FinalizeGame();
}

void DrillSurvivorGame::DrillSuccessfull() {
    if (_isEnded) {
        return;
    }
    BeginEnding();
    StartCoroutine(DrillIceCo());
}

void DrillSurvivorGame::DrillFailed() {
    if (_isEnded) {
        return;
    }
    BeginEnding();
    StartCoroutine(ShatterIceCo());
}

engine::Co DrillSurvivorGame::DrillIceCo() {
    if (IcePlaneBehaviour* ice = _icePlaneBehaviour.get()) {
        ice->DrillIceSuccesfully();
    }
    co_await engine::WaitForSeconds{kEndingStep};
    if (DrillBehaviour* drill = _drillBehaviour.get()) {
        drill->StopAndRaiseDrill();
    }
    _isEndVibrationOn = true;
    co_await engine::WaitForSeconds{kEndingStep};
    _isEndVibrationOn = false;
    SurvivorGameEndedSuccess(0.0f);
}

engine::Co DrillSurvivorGame::ShatterIceCo() {
    co_await engine::WaitForSeconds{kEndingStep};
    if (DrillBehaviour* drill = _drillBehaviour.get()) {
        drill->DrillFall();
    }
    _isEndVibrationOn = true;
    co_await engine::WaitForSeconds{kEndingStep};
    _isEndVibrationOn = false;
    OnLoseReason.Raise(_loseText);
    SurvivorGameEndedFail(0.0f);
}

void DrillSurvivorGame::UnSubscribeFromInputs() {
    InputController::OnPressPerformed.Unsubscribe(this, &DrillSurvivorGame::PressPerformed);
    InputController::OnPressCancelled.Unsubscribe(this, &DrillSurvivorGame::PressCanceled);
    if (DrillBehaviour* drill = _drillBehaviour.get()) {
        drill->OnDrillSuccesfull.Unsubscribe(this, &DrillSurvivorGame::DrillSuccessfull);
    }
    if (IcePlaneBehaviour* ice = _icePlaneBehaviour.get()) {
        ice->OnIceShattered.Unsubscribe(this, &DrillSurvivorGame::DrillFailed);
    }
}

void DrillSurvivorGame::OnDestroy() {
    UnSubscribeFromInputs();
}

#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorGame.h"

#include <algorithm>

#include "Scripts/Behaviours/HandFishingSurvivor/FishBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/FishingCircleBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/FishingHandBehaviour.h"
#include "core/InputController.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

namespace {
constexpr float kHoldSeconds = 1.5f;
constexpr float kPosePerSecond = 2.0f;  // 0.5 s from idle to fishing and back
}  // namespace

void HandFishingSurvivorGame::Reflect(engine::TypeBuilder<HandFishingSurvivorGame>& type) {
    SurvivorGame::ReflectBase(type);
    type.Field("_fishingHandBehaviour", &HandFishingSurvivorGame::_fishingHandBehaviour)
        .Required()
        .Field("_fishBehaviours", &HandFishingSurvivorGame::_fishBehaviours)
        .Field("_fishingCircleBehaviour", &HandFishingSurvivorGame::_fishingCircleBehaviour)
        .Required()
        .Field("_fishToCatch", &HandFishingSurvivorGame::_fishToCatch)
        .Required()
        .Field("_fishingAreaTransform", &HandFishingSurvivorGame::_fishingAreaTransform)
        .Required()
        .Field("_tooEarlyText", &HandFishingSurvivorGame::_tooEarlyText)
        .Field("_letGoText", &HandFishingSurvivorGame::_letGoText);
}

bool HandFishingSurvivorGame::IsInGreenWindow(float distance) {
    return distance >= kGreenFrom && distance <= kGreenTo;
}

FishingHandBehaviour* HandFishingSurvivorGame::fishingHandBehaviour() const {
    return _fishingHandBehaviour.get();
}

FishingCircleBehaviour* HandFishingSurvivorGame::fishingCircleBehaviour() const {
    return _fishingCircleBehaviour.get();
}

FishBehaviour* HandFishingSurvivorGame::fishToCatch() const {
    return _fishToCatch.get();
}

void HandFishingSurvivorGame::Initialize(CharacterTemplate characterBehaviour) {
    SurvivorGame::Initialize(std::move(characterBehaviour));
    _successProcessCooldown = kHoldSeconds;
    InputController::OnPressPerformed.Subscribe(
        this, &HandFishingSurvivorGame::IncreaseAnimationProcessValue);
    InputController::OnPressCancelled.Subscribe(
        this, &HandFishingSurvivorGame::DecreaseAnimationProcessValue);
    for (const auto& fish : _fishBehaviours) {
        if (FishBehaviour* f = fish.get()) {
            f->Initialize(_fishingAreaTransform.get());
        }
    }
}

void HandFishingSurvivorGame::FinalizeGame() {
    SurvivorGame::FinalizeGame();
}

// Runs from the moment the game exists: the fish swim and the ring shows before Initialize.
void HandFishingSurvivorGame::Update() {
    const float dt = engine::Time::deltaTime();
    const float step = (_isPressing ? kPosePerSecond : -kPosePerSecond) * dt;
    _animationProcessValue = std::clamp(_animationProcessValue + step, 0.0f, 1.0f);
    if (FishingHandBehaviour* hand = _fishingHandBehaviour.get()) {
        hand->AnimationValue(_animationProcessValue);
    }
    const FishBehaviour* target = _fishToCatch.get();
    if (FishingCircleBehaviour* circle = _fishingCircleBehaviour.get()) {
        circle->IsGreen = target && IsInGreenWindow(target->Distance());
    }
    // The countdown stops with the game: a hold that was failed by its release stays failed.
    if (_isSuccessProcessStarted && !_isEnded) {
        _successProcessCooldown -= dt;
        if (_successProcessCooldown <= 0.0f) {
            EndInSuccess();
        }
    }
}

void HandFishingSurvivorGame::EndInSuccess() {
    _isEnded = true;
    FinalizeGame();
    SurvivorGameEndedSuccess(0.0f);
    FishingHandBehaviour* hand = _fishingHandBehaviour.get();
    if (FishBehaviour* fish = _fishToCatch.get(); fish && hand) {
        fish->RaiseWithHand(hand->BaitTransform());
    }
    if (hand) {
        hand->RaiseHand();
    }
}

void HandFishingSurvivorGame::IncreaseAnimationProcessValue() {
    const FishingCircleBehaviour* circle = _fishingCircleBehaviour.get();
    if (circle && circle->IsGreen) {
        _isSuccessProcessStarted = true;
        if (FishBehaviour* fish = _fishToCatch.get()) {
            fish->MoveToBait();
        }
    } else {
        _isEnded = true;
        FleeAll();
        FinalizeGame();
        OnLoseReason.Raise(_tooEarlyText);
        SurvivorGameEndedFail(0.0f);
        UnsubscribeFromInputs();
    }
    // After a failed press the hand still goes down and stays there.
    _isPressing = true;
}

void HandFishingSurvivorGame::DecreaseAnimationProcessValue() {
    _isPressing = false;
    if (_isSuccessProcessStarted && _successProcessCooldown > 0.0f) {
        EndInFailure();
    }
}

void HandFishingSurvivorGame::EndInFailure() {
    _isEnded = true;
    FinalizeGame();
    OnLoseReason.Raise(_letGoText);
    SurvivorGameEndedFail(0.0f);
    UnsubscribeFromInputs();
    if (FishingHandBehaviour* hand = _fishingHandBehaviour.get()) {
        hand->StopHand();
    }
    FleeAll();
}

void HandFishingSurvivorGame::FleeAll() {
    for (const auto& fish : _fishBehaviours) {
        if (FishBehaviour* f = fish.get()) {
            f->Flee();
        }
    }
}

void HandFishingSurvivorGame::UnsubscribeFromInputs() {
    InputController::OnPressPerformed.Unsubscribe(
        this, &HandFishingSurvivorGame::IncreaseAnimationProcessValue);
    InputController::OnPressCancelled.Unsubscribe(
        this, &HandFishingSurvivorGame::DecreaseAnimationProcessValue);
}

void HandFishingSurvivorGame::OnDestroy() {
    UnsubscribeFromInputs();
}

#include "Scripts/Behaviours/HandFishingSurvivor/FishBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SplineFollower.h"

namespace {
constexpr float kFleeSpeed = 2.0f;
constexpr float kFleeTurnRate = 10.0f;
constexpr float kBaitSwimRate = 1.5f;
constexpr float kBaitTurnRate = 20.0f;
constexpr float kRaiseRate = 6.0f;
constexpr float kLapSpeedBand = 0.5f;
constexpr float kLiftedAnimatorSpeed = 3.0f;

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void FishBehaviour::Reflect(engine::TypeBuilder<FishBehaviour>& type) {
    type.Field("_fishToCatchPath", &FishBehaviour::_fishToCatchPath)
        .Field("_speed", &FishBehaviour::_speed)
        .Field("_isFishToCatch", &FishBehaviour::_isFishToCatch)
        .Field("_raisingHandTransform", &FishBehaviour::_raisingHandTransform)
        .Field("_baitDirection", &FishBehaviour::_baitDirection)
        .Field("_fishToCatchFleeTransform", &FishBehaviour::_fishToCatchFleeTransform);
}

void FishBehaviour::Initialize(engine::Transform* fishingAreaTransform) {
    _fishingAreaTransform = fishingAreaTransform;
    _startingSpeed = _speed;
}

void FishBehaviour::MoveToBait() {
    // A fish already in the hand stays there: another press after the catch finds the ring
    // still green.
    if (!_isFishBaited && !_isFishRaisingWithHand) {
        _isFishBaited = true;
        OnFishBaited.Raise();
    }
}

void FishBehaviour::RaiseWithHand(engine::Transform* handTransform) {
    transform().SetParent(handTransform, true);
    _handTransform = handTransform;
    _isFishToCatch = false;
    _fishToCatchPath.reset();
    _isFishBaited = false;
    _isFishRaisingWithHand = true;
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->speed = kLiftedAnimatorSpeed;
    }
}

void FishBehaviour::Flee() {
    const bool first = !_isFleeing;
    _isFleeing = true;
    const glm::vec3 position = transform().position();
    const engine::Transform* area = _fishingAreaTransform.get();
    const glm::vec3 centre = area ? area->position() : position;
    _fleeDirection = position - glm::vec3(centre.x, position.y, centre.z);
    if (first) {
        OnFishFleeing.Raise();
    }
}

void FishBehaviour::Update() {
    const float dt = engine::Time::deltaTime();
    if (_isFleeing) {
        SwimFleeing(dt);
    } else if (_isFishBaited) {
        SwimToBait(dt);
    } else {
        SwimLoop(dt);
        if (_isFishRaisingWithHand) {
            RiseWithHand(dt);
        }
    }
}

void FishBehaviour::SwimFleeing(float dt) {
    engine::Transform& t = transform();
    t.Translate(t.forward() * (kFleeSpeed * dt), true);
    if (_isFishToCatch) {
        if (const engine::Transform* heading = _fishToCatchFleeTransform.get()) {
            const glm::vec3 p = t.position();
            t.position({p.x, heading->position().y, p.z});
            t.forward(heading->forward());
        }
        return;
    }
    // A fish right at the centre has no way out and keeps its heading.
    t.forward(glm::mix(t.forward(), _fleeDirection, Clamp01(dt * kFleeTurnRate)));
}

void FishBehaviour::SwimToBait(float dt) {
    const engine::Transform* bait = _baitDirection.get();
    if (!bait) {
        return;
    }
    engine::Transform& t = transform();
    t.position(glm::mix(t.position(), bait->position(), Clamp01(dt * kBaitSwimRate)));
    t.forward(glm::mix(t.forward(), bait->forward(), Clamp01(dt * kBaitTurnRate)));
}

void FishBehaviour::SwimLoop(float dt) {
    const engine::SplinePath* path = _fishToCatchPath.get();
    if (!path) {
        return;
    }
    if (engine::SplineFollower::Walk(*path, transform(), _distance, dt * _speed)) {
        _distance = 0.0f;
        if (!_isFishToCatch) {
            _speed = engine::Random::Range(_startingSpeed - kLapSpeedBand, _startingSpeed);
        }
    }
}

void FishBehaviour::RiseWithHand(float dt) {
    const engine::Transform* rest = _raisingHandTransform.get();
    if (!rest) {
        return;
    }
    engine::Transform& t = transform();
    t.position(glm::mix(t.position(), rest->position(), Clamp01(dt * kRaiseRate)));
    t.rotation(glm::slerp(t.rotation(), rest->rotation(), Clamp01(dt * kRaiseRate)));
}

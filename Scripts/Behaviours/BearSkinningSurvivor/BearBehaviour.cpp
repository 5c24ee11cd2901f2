#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SplineFollower.h"
#include "engine/motion/SplinePath.h"
#include "engine/system/Log.h"

namespace {
constexpr float kInteractableDelay = 1.5f;
constexpr float kWaitUnderCage = 3.0f;
constexpr float kClawsDelay = 0.5f;
constexpr float kChargeSpeedFactor = 2.0f;
constexpr float kChargeTurnRate = 5.0f;
constexpr float kReachedPlayer = 0.1f;
}  // namespace

void BearBehaviour::Reflect(engine::TypeBuilder<BearBehaviour>& type) {
    type.Field("_comingPath", &BearBehaviour::_comingPath)
        .Required()
        .Field("_returningPath", &BearBehaviour::_returningPath)
        .Required()
        .Field("_bearAnimator", &BearBehaviour::_bearAnimator)
        .Required()
        .Field("_playerTransform", &BearBehaviour::_playerTransform)
        .Required()
        .Field("_bearAttackTransform", &BearBehaviour::_bearAttackTransform)
        .Required()
        .Field("_bearSpeed", &BearBehaviour::_bearSpeed);
}

engine::SplinePath* BearBehaviour::path() const {
    return _path.get();
}

engine::SplinePath* BearBehaviour::comingPath() const {
    return _comingPath.get();
}

engine::SplinePath* BearBehaviour::returningPath() const {
    return _returningPath.get();
}

engine::Transform* BearBehaviour::playerTransform() const {
    return _playerTransform.get();
}

void BearBehaviour::Initialize() {
    _isInitialized = true;
    _isWalking = true;
    _path = _comingPath;
    if (engine::Animator* animator = _bearAnimator.get()) {
        animator->SetBool("isIdling", false);
        animator->SetBool("isWalking", true);
    }
    StartCoroutine(BearBecameInteractableCo());
}

void BearBehaviour::CatchedSuccessfully() {
    if (_bearWaitRoutine) {
        StopCoroutine(_bearWaitRoutine);
        _bearWaitRoutine = {};
    }
}

void BearBehaviour::EatPlayer() {
    _isAttacking = true;
}

void BearBehaviour::Update() {
    if (!_isInitialized) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (_isAttacking) {
        Charge(dt);
    } else if (_isWalking) {
        Walk(dt);
    }
}

void BearBehaviour::Charge(float dt) {
    const engine::Transform* attack = _bearAttackTransform.get();
    const engine::Transform* player = _playerTransform.get();
    if (!attack || !player) {
        return;
    }
    engine::Transform& t = transform();
    const glm::vec3 target = attack->position();
    const glm::vec3 from = t.position();
    const glm::vec3 forward = t.forward();
    t.Translate(forward * (_bearSpeed * kChargeSpeedFactor * dt), true);
    // The pull grows with the distance to the attack point, as the turn blends towards the
    // unnormalised offset.
    const glm::vec3 turned =
        forward + ((target - from) - forward) * std::clamp(dt * kChargeTurnRate, 0.0f, 1.0f);
    if (glm::length(turned) > 1e-6f) {
        t.forward(glm::normalize(turned));
    }
    if (engine::Animator* animator = _bearAnimator.get()) {
        animator->speed = 2.0f;
    }
    if (glm::length(t.position() - player->position()) < kReachedPlayer) {
        Strike();
    }
}

void BearBehaviour::Strike() {
    if (const engine::Transform* attack = _bearAttackTransform.get()) {
        transform().forward(attack->forward());
    }
    _isWalking = false;
    _isAttacking = false;
    CatchedSuccessfully();  // a wait still held ends here, so the bear never walks off again
    if (engine::Animator* animator = _bearAnimator.get()) {
        animator->speed = 1.0f;
    }
    Animate(false, false, true);
    StartCoroutine(ActivateClawsCo());
}

void BearBehaviour::Walk(float dt) {
    const engine::SplinePath* path = _path.get();
    if (!path) {
        return;
    }
    if (!engine::SplineFollower::Walk(*path, transform(), _distance, _bearSpeed * dt)) {
        return;
    }
    if (path == _comingPath.get()) {
        _isWalking = false;
        OnBearAvailabilityChanged.Raise(true);
        engine::Log::Info("OnBearAvailabilityChanged true");
        if (!_bearWaitRoutine) {
            Animate(true, false, false);
            _bearWaitRoutine = StartCoroutine(BearWaitCo());
        }
    } else if (path == _returningPath.get()) {
        _distance = 0.0f;
        _path = _comingPath;
    }
}

void BearBehaviour::Animate(bool idling, bool walking, bool attacking) {
    engine::Animator* animator = _bearAnimator.get();
    if (!animator) {
        return;
    }
    animator->SetBool("isIdling", idling);
    animator->SetBool("isWalking", walking);
    animator->SetBool("isAttacking", attacking);
}

engine::Co BearBehaviour::BearBecameInteractableCo() {
    co_await engine::WaitForSeconds{kInteractableDelay};
    OnBearBecameInteractable.Raise();
}

engine::Co BearBehaviour::BearWaitCo() {
    co_await engine::WaitForSeconds{kWaitUnderCage};
    if (engine::Animator* animator = _bearAnimator.get()) {
        animator->SetBool("isWalking", true);
        animator->SetBool("isIdling", false);
    }
    _distance = 0.0f;
    _path = _returningPath;
    OnBearAvailabilityChanged.Raise(false);
    _isWalking = true;
    _bearWaitRoutine = {};
}

engine::Co BearBehaviour::ActivateClawsCo() {
    co_await engine::WaitForSeconds{kClawsDelay};
    OnBearAttacked.Raise();
}

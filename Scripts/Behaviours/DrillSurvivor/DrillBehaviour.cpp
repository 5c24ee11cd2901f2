#include "Scripts/Behaviours/DrillSurvivor/DrillBehaviour.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Behaviours/DrillSurvivor/HandBehaviour.h"
#include "Scripts/Behaviours/DrillSurvivor/IcePlaneBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Tween.h"

namespace {
constexpr float kBlendPerFrame = 0.17f;
constexpr float kSuccessDepth = 0.5f;
constexpr float kSpinDegreesPerFrame = 8.0f;
constexpr float kLiftHeight = 1.0f;
constexpr float kLiftSeconds = 2.0f;

float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void DrillBehaviour::Reflect(engine::TypeBuilder<DrillBehaviour>& type) {
    type.Property("DrillTurningSpeed", &DrillBehaviour::DrillTurningSpeed,
                  &DrillBehaviour::DrillTurningSpeed)
        .Field("_rb", &DrillBehaviour::_rb)
        .Field("_drillEffects", &DrillBehaviour::_drillEffects)
        .Field("_snowGroundTransforms", &DrillBehaviour::_snowGroundTransforms)
        .Field("_leftHandBehaviour", &DrillBehaviour::_leftHandBehaviour)
        .Field("_rightHandBehaviour", &DrillBehaviour::_rightHandBehaviour)
        .Field("_torusRenderer", &DrillBehaviour::_torusRenderer);
}

void DrillBehaviour::Start() {
    _firstYValue = transform().position().y;
}

void DrillBehaviour::ShowEffects(bool show) {
    for (const auto& effect : _drillEffects) {
        if (engine::ParticleSystem* ps = effect.get()) {
            ps->gameObject().SetActive(show);
        }
    }
}

void DrillBehaviour::Update() {
    engine::Rigidbody* rb = _rb.get();
    const bool falling = rb && rb->useGravity();
    ShowEffects(_turnSpeed > 0.0f && !_isStopped && !falling);

    // Per frame on purpose: the spin reads as speed, not as a physical rate.
    transform().Rotate({0.0f, -kSpinDegreesPerFrame * _turnSpeed, 0.0f});

    if (std::abs(_firstYValue - transform().position().y) > kSuccessDepth) {
        OnDrillSuccesfull.Raise();
    }

    const float dt = engine::Time::deltaTime();
    _turnSpeed = _isStopped ? Lerp(_turnSpeed, 0.0f, dt * 5.0f)
                            : Lerp(_turnSpeed, _drillTurningSpeed, dt * 20.0f);
}

void DrillBehaviour::MoveDown() {
    transform().Translate(
        {0.0f, -IcePlaneBehaviour::kSinkPerSecond * engine::Time::deltaTime(), 0.0f}, true);
    _torusBlendValue += kBlendPerFrame;
    if (engine::SkinnedMeshRenderer* ring = _torusRenderer.get()) {
        ring->SetBlendShapeWeight(0, _torusBlendValue);
    }
}

void DrillBehaviour::StopAndRaiseDrill() {
    _isStopped = true;
    engine::Tween::MoveY(transform(), _firstYValue + kLiftHeight, kLiftSeconds);
}

void DrillBehaviour::DrillFall() {
    if (engine::Rigidbody* rb = _rb.get()) {
        rb->useGravity(true);
    }
    ShowEffects(false);
    for (const auto& snow : _snowGroundTransforms) {
        if (engine::Transform* t = snow.get()) {
            t->gameObject().SetActive(false);
        }
    }
    if (engine::SkinnedMeshRenderer* ring = _torusRenderer.get()) {
        ring->enabled(false);
    }
}

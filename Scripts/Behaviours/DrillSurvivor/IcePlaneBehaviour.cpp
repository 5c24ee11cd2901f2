#include "Scripts/Behaviours/DrillSurvivor/IcePlaneBehaviour.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"

namespace {
constexpr float kBreakDelay = 1.0f;
}  // namespace

void IcePlaneBehaviour::Reflect(engine::TypeBuilder<IcePlaneBehaviour>& type) {
    type.Field("_icePartsRb", &IcePlaneBehaviour::_icePartsRb)
        .Field("_animator", &IcePlaneBehaviour::_animator)
        .Method("EnoughForSuccessShatter", &IcePlaneBehaviour::EnoughForSuccessShatter)
        .Method("ShatterIce", &IcePlaneBehaviour::ShatterIce);
}

engine::Rigidbody* IcePlaneBehaviour::Plug() const {
    return _icePartsRb.empty() ? nullptr : _icePartsRb.front().get();
}

void IcePlaneBehaviour::MoveDownFirstPiece() {
    if (engine::Rigidbody* plug = Plug()) {
        plug->transform().Translate({0.0f, -kSinkPerSecond * engine::Time::deltaTime(), 0.0f},
                                    true);
    }
}

void IcePlaneBehaviour::AnimatorToggle(bool toggle) {
    if (_isIceShattered) {
        return;
    }
    if (engine::Animator* animator = _animator.get()) {
        animator->enabled(toggle);
    }
}

void IcePlaneBehaviour::SuccessAnimator() {
    if (engine::Animator* animator = _animator.get()) {
        animator->enabled(!_isEnoughSuccessShatter);
    }
}

void IcePlaneBehaviour::EnoughForSuccessShatter() {
    _isEnoughSuccessShatter = true;
}

void IcePlaneBehaviour::DrillIceSuccesfully() {
    if (engine::Rigidbody* plug = Plug()) {
        plug->isKinematic(false);
    }
}

void IcePlaneBehaviour::ShatterIce() {
    OnIceShattered.Raise();
    _isIceShattered = true;
    if (engine::Animator* animator = _animator.get()) {
        animator->enabled(false);
    }
    StartCoroutine(ShatterIceCo());
}

engine::Co IcePlaneBehaviour::ShatterIceCo() {
    co_await engine::WaitForSeconds{kBreakDelay};
    for (const auto& part : _icePartsRb) {
        if (engine::Rigidbody* rb = part.get()) {
            rb->isKinematic(false);
        }
        co_await engine::WaitForSeconds{engine::Random::Range(0.005f, 0.015f)};
    }
}

void IcePlaneBehaviour::Update() {
    if (engine::Input::GetKeyDown("space")) {
        ShatterIce();
    }
}

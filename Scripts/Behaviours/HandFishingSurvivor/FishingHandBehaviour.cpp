#include "Scripts/Behaviours/HandFishingSurvivor/FishingHandBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Animator.h"

namespace {
constexpr float kRaiseRate = 2.0f;

// Linear on the shorter arc, then normalised: cheaper than a slerp and close for small steps.
glm::quat LerpRotation(const glm::quat& from, glm::quat to, float t) {
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    return glm::normalize(from * (1.0f - t) + to * t);
}
}  // namespace

void FishingHandBehaviour::Reflect(engine::TypeBuilder<FishingHandBehaviour>& type) {
    type.Property("AnimationValue", &FishingHandBehaviour::AnimationValue,
                  &FishingHandBehaviour::AnimationValue)
        .Field("_baitTransform", &FishingHandBehaviour::_baitTransform)
        .Required()
        .Field("_handIdleTransform", &FishingHandBehaviour::_handIdleTransform)
        .Required()
        .Field("_handFishingTransform", &FishingHandBehaviour::_handFishingTransform)
        .Required()
        .Field("_handRaiseTransform", &FishingHandBehaviour::_handRaiseTransform)
        .Required();
}

void FishingHandBehaviour::StopHand() {
    _isStopped = true;
}

void FishingHandBehaviour::RaiseHand() {
    _isRaising = true;
    if (engine::Transform* target = _handRaiseTransform.get()) {
        if (auto* animator = target->GetComponent<engine::Animator>()) {
            animator->enabled(true);
        }
    }
}

void FishingHandBehaviour::LateUpdate() {
    if (_isStopped) {
        return;
    }
    if (_isRaising) {
        if (const engine::Transform* target = _handRaiseTransform.get()) {
            const float t = std::clamp(kRaiseRate * engine::Time::deltaTime(), 0.0f, 1.0f);
            transform().position(glm::mix(transform().position(), target->position(), t));
            transform().rotation(LerpRotation(transform().rotation(), target->rotation(), t));
        }
        return;
    }
    const engine::Transform* idle = _handIdleTransform.get();
    const engine::Transform* fishing = _handFishingTransform.get();
    if (!idle || !fishing) {
        return;
    }
    const float t = std::clamp(_animationValue, 0.0f, 1.0f);
    transform().position(glm::mix(idle->position(), fishing->position(), t));
    transform().rotation(LerpRotation(idle->rotation(), fishing->rotation(), t));
}

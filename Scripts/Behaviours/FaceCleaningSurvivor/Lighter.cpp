#include "Scripts/Behaviours/FaceCleaningSurvivor/Lighter.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace {
constexpr float kFollowRate = 7.0f;
constexpr float kHeatLength = 1.0f;
constexpr float kHeatRadius = 0.03f;
constexpr float kMeltPerSecond = 1.5f;
constexpr float kGoneScale = 0.25f;

glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : v;
}
}  // namespace

void Lighter::Reflect(engine::TypeBuilder<Lighter>& type) {
    type.Field("_minusMultiplier", &Lighter::_minusMultiplier)
        .Required()
        .Field("_heatTransform", &Lighter::_heatTransform)
        .Required()
        .Field("_fireParticle", &Lighter::_fireParticle)
        .Required();
}

void Lighter::MoveLighter(const glm::vec3& position) {
    _desiredPosition = position;
    _isInitialized = true;
    if (engine::GameObject* fire = _fireParticle.get()) {
        fire->SetActive(true);
    }
}

void Lighter::Update() {
    if (!_isInitialized) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    Follow(dt);
    Heat(dt);
}

void Lighter::Follow(float dt) {
    const glm::vec3 target =
        _desiredPosition - Normalized(transform().forward()) * _minusMultiplier;
    const glm::vec3 from = transform().position();
    transform().position(from + (target - from) * std::clamp(dt * kFollowRate, 0.0f, 1.0f));
}

void Lighter::Heat(float dt) {
    const engine::Transform* heat = _heatTransform.get();
    if (!heat) {
        return;
    }
    const glm::vec3 start = heat->position();
    const glm::vec3 end = start + Normalized(heat->forward()) * kHeatLength;
    const int iceLayer = engine::LayerMask::NameToLayer("ice");
    engine::Physics::OverlapCapsule(start, end, kHeatRadius, _touching);
    for (const engine::Ref<engine::Collider>& found : _touching) {
        engine::Collider* collider = found.get();
        if (!collider || collider->gameObject().layer() != iceLayer) {
            continue;
        }
        engine::GameObject& ice = collider->gameObject();
        engine::Transform& piece = ice.transform();
        if (piece.localScale().x > 0.0f) {
            piece.localScale(piece.localScale() - glm::vec3(kMeltPerSecond * dt));
            if (ice.activeSelf() && piece.localScale().x < kGoneScale) {
                Melt(ice);
            }
        } else if (ice.activeSelf()) {
            Melt(ice);
        }
    }
}

void Lighter::Melt(engine::GameObject& ice) {
    ice.SetActive(false);
    OnIceHeated.Raise();
}

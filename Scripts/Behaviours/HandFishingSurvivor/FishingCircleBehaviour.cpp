#include "Scripts/Behaviours/HandFishingSurvivor/FishingCircleBehaviour.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace {
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kThickWeight = 100.0f;
constexpr float kPopSeconds = 0.25f;  // the ring swells as it turns green and settles
constexpr float kPopScale = 0.25f;
}  // namespace

void FishingCircleBehaviour::Reflect(engine::TypeBuilder<FishingCircleBehaviour>& type) {
    type.Field("IsGreen", &FishingCircleBehaviour::IsGreen)
        .Field("_meshRenderer", &FishingCircleBehaviour::_meshRenderer)
        .Required()
        .Field("_glowPulsesPerSecond", &FishingCircleBehaviour::_glowPulsesPerSecond)
        .Field("_glowStrength", &FishingCircleBehaviour::_glowStrength);
}

void FishingCircleBehaviour::LateUpdate() {
    if (IsGreen != _isShownGreen) {
        _isShownGreen = IsGreen;
        _greenTime = 0.0f;
        OnIsGreenChanged.Raise(IsGreen);
    }
    Show(IsGreen);
    if (IsGreen) {
        _greenTime += engine::Time::deltaTime();
    }
    Pop();
}

void FishingCircleBehaviour::Pop() {
    if (!_baseScale) {
        _baseScale = transform().localScale();
    }
    const float k = IsGreen ? std::max(0.0f, 1.0f - _greenTime / kPopSeconds) : 0.0f;
    transform().localScale(*_baseScale * (1.0f + kPopScale * k));
}

void FishingCircleBehaviour::Show(bool green) {
    engine::SkinnedMeshRenderer* ring = _meshRenderer.get();
    if (!ring) {
        return;
    }
    engine::Material& material = *ring->material();
    material.color = green ? kGreen : kRed;
    // The glow starts bright and breathes, so the change catches the eye at once.
    const float phase = 2.0f * std::numbers::pi_v<float> * _glowPulsesPerSecond * _greenTime;
    const float glow = green ? _glowStrength * (0.6f + 0.4f * std::cos(phase)) : 0.0f;
    material.emission = {0.0f, glow, 0.0f};
    const auto& mesh = ring->sharedMesh();
    const float thickness = green ? kThickWeight : 0.0f;
    // Only on a change: every new weight makes the mesh be deformed again.
    if (mesh && mesh->blendShapeCount() > 0 && ring->GetBlendShapeWeight(0) != thickness) {
        ring->SetBlendShapeWeight(0, thickness);
    }
}

#include "Scripts/Behaviours/DistortedStonePart.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

namespace {
constexpr float kBlendPerSecond = 50.0f;
constexpr float kFullBlend = 100.0f;
}  // namespace

void DistortedStonePart::Reflect(engine::TypeBuilder<DistortedStonePart>& type) {
    type.Field("_skinnedMeshRenderer", &DistortedStonePart::_skinnedMeshRenderer)
        .Required()
        .Method("Polish", &DistortedStonePart::Polish);
}

void DistortedStonePart::Polish() {
    _isPolished = true;
}

void DistortedStonePart::Update() {
    if (!_isPolished) {
        return;
    }
    _blendValue =
        std::clamp(_blendValue + kBlendPerSecond * engine::Time::deltaTime(), 0.0f, kFullBlend);
    if (engine::SkinnedMeshRenderer* part = _skinnedMeshRenderer.get()) {
        part->SetBlendShapeWeight(0, _blendValue);
    }
}

#include "Scripts/Behaviours/FaceCleaningSurvivor/PlayerFace.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

namespace {
constexpr float kSmilePerSecond = 35.0f;
constexpr float kFullSmile = 100.0f;
}  // namespace

void PlayerFace::Reflect(engine::TypeBuilder<PlayerFace>& type) {
    type.Field("_ices", &PlayerFace::_ices)
        .Required()
        .Field("_skinnedMeshRenderer", &PlayerFace::_skinnedMeshRenderer)
        .Required();
}

void PlayerFace::Initialize() {
    _iceCount = static_cast<int>(_ices.size());
}

void PlayerFace::IceHeated() {
    --_iceCount;
    OnIceMelted.Raise(_iceCount);
    if (_iceCount <= kCleanCount) {
        OnIceHeated.Raise();
    }
}

void PlayerFace::Smile() {
    if (!_isSmiling) {
        _isSmiling = true;
        OnSmileStarted.Raise();
    }
}

void PlayerFace::Update() {
    if (!_isSmiling) {
        return;
    }
    _blendValue =
        std::clamp(_blendValue + kSmilePerSecond * engine::Time::deltaTime(), 0.0f, kFullSmile);
    if (engine::SkinnedMeshRenderer* face = _skinnedMeshRenderer.get()) {
        face->SetBlendShapeWeight(0, _blendValue);
    }
}

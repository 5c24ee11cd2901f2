#include "Scripts/Behaviours/FaceCleaningSurvivor/PlayerFace.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace {
constexpr float kSmilePerSecond = 35.0f;
constexpr float kFullSmile = 100.0f;
constexpr float kThawSeconds = 1.2f;
constexpr float kSlidePerSecond = 0.05f;  // metres the melting pieces slip down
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
        _thawLeft = kThawSeconds;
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
    ThawRest(engine::Time::deltaTime());
}

// A smiling face keeps no ice: what the lighter left shrinks to nothing, slipping down.
void PlayerFace::ThawRest(float dt) {
    if (_thawLeft <= 0.0f) {
        return;
    }
    const float keep = std::max(0.0f, 1.0f - dt / _thawLeft);
    _thawLeft -= dt;
    for (const engine::Ref<engine::GameObject>& ref : _ices) {
        engine::GameObject* ice = ref.get();
        if (!ice || !ice->activeSelf()) {
            continue;
        }
        engine::Transform& piece = ice->transform();
        piece.localScale(piece.localScale() * keep);
        piece.position(piece.position() - glm::vec3(0.0f, kSlidePerSecond * dt, 0.0f));
        if (_thawLeft <= 0.0f) {
            ice->SetActive(false);
        }
    }
}

#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"

#include <glm/gtc/quaternion.hpp>

#include "core/InputController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/motion/SplinePath.h"

void SkinningSubGame::Reflect(engine::TypeBuilder<SkinningSubGame>& type) {
    SubGame::ReflectBase(type);
    type.Field("_cuttingPaths", &SkinningSubGame::_cuttingPaths)
        .Required()
        .Field("_skinnedMeshRenderer", &SkinningSubGame::_skinnedMeshRenderer)
        .Required()
        .Field("_knifeObject", &SkinningSubGame::_knifeObject)
        .Required()
        .Field("_knifeSpeed", &SkinningSubGame::_knifeSpeed)
        .Field("_cuttingSpeed", &SkinningSubGame::_cuttingSpeed)
        .Field("_extraYRotation", &SkinningSubGame::_extraYRotation);
}

engine::SkinnedMeshRenderer* SkinningSubGame::skinnedMeshRenderer() const {
    return _skinnedMeshRenderer.get();
}

engine::GameObject* SkinningSubGame::knifeObject() const {
    return _knifeObject.get();
}

void SkinningSubGame::InitializeSubGame() {
    SubGame::InitializeSubGame();
    InputController::OnPressPerformed.Subscribe(this, &SkinningSubGame::PressPerformed);
    InputController::OnPressCancelled.Subscribe(this, &SkinningSubGame::PressCancelled);
    // The knife waits at the start of the first cut, in sight, until the finger goes down.
    if (engine::GameObject* knife = _knifeObject.get()) {
        knife->SetActive(true);
        if (!_cuttingPaths.empty() && _cuttingPaths.front()) {
            PlaceKnife(*_cuttingPaths.front());
        }
    }
    OnSkinningStarted.Raise();
}

void SkinningSubGame::FinalizeSubGame(bool) {
    SubGame::FinalizeSubGame(true);
}

void SkinningSubGame::PressPerformed() {
    _isCutting = true;
}

void SkinningSubGame::PressCancelled() {
    _isCutting = false;
}

void SkinningSubGame::Update() {
    if (_isFinished || !_isCutting) {
        return;
    }
    const int last = static_cast<int>(_cuttingPaths.size()) - 1;
    const engine::SplinePath* path =
        _counter <= last ? _cuttingPaths[static_cast<std::size_t>(_counter)].get() : nullptr;
    if (!path) {
        return;  // a scene without this path: nothing to cut along
    }
    PlaceKnife(*path);
    _distance += engine::Time::deltaTime() * _knifeSpeed;
    CutBodyParts(_counter);
    if (_distance < path->length()) {
        return;
    }
    _distance = 0.0f;
    if (_counter == last) {
        _isCutting = false;
        _isFinished = true;
        FinalizeSubGame(true);
    } else {
        ++_counter;
    }
}

void SkinningSubGame::PlaceKnife(const engine::SplinePath& path) {
    engine::GameObject* knife = _knifeObject.get();
    if (!knife) {
        return;
    }
    engine::Transform& t = knife->transform();
    const engine::SplinePath::Sample at = path.SampleAt(_distance);
    t.position(at.position);
    t.rotation(at.orientation * engine::Transform::FromEuler(_extraYRotation));
}

void SkinningSubGame::CutBodyParts(int counter) {
    engine::SkinnedMeshRenderer* skin = _skinnedMeshRenderer.get();
    if (!skin || counter < 0 || counter >= kSkinnedPaths) {
        return;
    }
    const int first = kShapesPerPath * counter;
    if (skin->GetBlendShapeWeight(first) > kOpenWeight) {
        return;
    }
    OnBladeCutPath.Raise(counter);
    const float grow = engine::Time::deltaTime() * _cuttingSpeed;
    for (int shape = first; shape < first + kShapesPerPath; ++shape) {
        skin->SetBlendShapeWeight(shape, skin->GetBlendShapeWeight(shape) + grow);
    }
}

void SkinningSubGame::UnsubscribeFromInputs() {
    InputController::OnPressPerformed.Unsubscribe(this, &SkinningSubGame::PressPerformed);
    InputController::OnPressCancelled.Unsubscribe(this, &SkinningSubGame::PressCancelled);
}

void SkinningSubGame::OnDestroy() {
    UnsubscribeFromInputs();
}

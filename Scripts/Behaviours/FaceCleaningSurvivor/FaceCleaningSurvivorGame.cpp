#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorGame.h"

#include "Scripts/Behaviours/DefaultCharacterOnGameStart.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/Lighter.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/PlayerFace.h"
#include "core/InputController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/Instantiate.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace {
constexpr float kResultDelay = 2.0f;
}  // namespace

void FaceCleaningSurvivorGame::Reflect(engine::TypeBuilder<FaceCleaningSurvivorGame>& type) {
    SurvivorGame::ReflectBase(type);
    type.Field("_playerFacePrefab", &FaceCleaningSurvivorGame::_playerFacePrefab)
        .Required()
        .Field("_lighterPrefab", &FaceCleaningSurvivorGame::_lighterPrefab)
        .Required()
        .Field("_playerTransform", &FaceCleaningSurvivorGame::_playerTransform)
        .Required()
        .Field("_lighterTransform", &FaceCleaningSurvivorGame::_lighterTransform)
        .Required();
}

PlayerFace* FaceCleaningSurvivorGame::playerFace() const {
    return _playerFace.get();
}

Lighter* FaceCleaningSurvivorGame::lighter() const {
    return _lighter.get();
}

engine::GameObject& FaceCleaningSurvivorGame::Create(const engine::Template& prefab,
                                                     const engine::Transform* at) {
    const engine::Transform& place = at ? *at : transform();
    return engine::Instantiate(prefab, place.position(), place.rotation(), &transform());
}

void FaceCleaningSurvivorGame::Initialize(CharacterTemplate characterBehaviour) {
    SurvivorGame::Initialize(std::move(characterBehaviour));
    if (auto* character = world().FindObjectOfType<DefaultCharacterOnGameStart>()) {
        character->ResetAndStopAnimator();
    }
    if (_playerFacePrefab) {
        _playerFace = Create(*_playerFacePrefab, _playerTransform.get()).GetComponent<PlayerFace>();
    }
    if (_lighterPrefab) {
        _lighter = Create(*_lighterPrefab, _lighterTransform.get()).GetComponent<Lighter>();
    }
    PlayerFace* face = _playerFace.get();
    if (face) {
        OnPlayerFaceCreated.Raise(*face);
        face->Initialize();
    }
    InputController::OnDragPosition.Subscribe(this, &FaceCleaningSurvivorGame::OnDrag);
    if (Lighter* lighter = _lighter.get(); lighter && face) {
        lighter->OnIceHeated.Subscribe(face, &PlayerFace::IceHeated);
    }
    if (face) {
        face->OnIceHeated.Subscribe(this, &FaceCleaningSurvivorGame::FinalizeGame);
    }
}

void FaceCleaningSurvivorGame::OnDrag(glm::vec2 dragVector) {
    if (!_isInitialized) {
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    Lighter* lighter = _lighter.get();
    if (!camera || !lighter) {
        return;
    }
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(camera->ScreenPointToRay(dragVector), hit,
                                 engine::Physics::kInfinity,
                                 engine::LayerMask::GetMask({"FaceCollider"}))) {
        lighter->MoveLighter(hit.point);
    }
}

void FaceCleaningSurvivorGame::FinalizeGame() {
    SurvivorGame::FinalizeGame();
    if (Lighter* lighter = _lighter.get()) {
        lighter->gameObject().SetActive(false);
    }
    if (PlayerFace* face = _playerFace.get()) {
        face->Smile();
    }
    SurvivorGameEndedSuccess(kResultDelay);
}

void FaceCleaningSurvivorGame::OnDestroy() {
    InputController::OnDragPosition.Unsubscribe(this, &FaceCleaningSurvivorGame::OnDrag);
    PlayerFace* face = _playerFace.get();
    if (Lighter* lighter = _lighter.get(); lighter && face) {
        lighter->OnIceHeated.Unsubscribe(face, &PlayerFace::IceHeated);
    }
    if (face) {
        face->OnIceHeated.Unsubscribe(this, &FaceCleaningSurvivorGame::FinalizeGame);
    }
}

#pragma once
// Face thawing: the finger drags a lighter over a frozen face and its flame melts the ice.
// Once 11 pieces or fewer are left the lighter goes, the face smiles and the game is won 2 s
// later. There is no way to lose.

#include <glm/vec2.hpp>

#include "Scripts/Behaviours/SurvivorGame.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"

class Lighter;
class PlayerFace;

class FaceCleaningSurvivorGame : public SurvivorGame {
public:
    static void Reflect(engine::TypeBuilder<FaceCleaningSurvivorGame>& type);

    // The face just made in Initialize, before anything subscribes to it.
    engine::Event<PlayerFace&> OnPlayerFaceCreated;

    void Initialize(CharacterTemplate characterBehaviour) override;
    void FinalizeGame() override;
    // The drag-position handler: the touch in screen pixels.
    void OnDrag(glm::vec2 dragVector);

    PlayerFace* playerFace() const;
    Lighter* lighter() const;

    void OnDestroy() override;

private:
    // A child of this object, placed at `at` (here when the template leaves it out).
    engine::GameObject& Create(const engine::Template& prefab, const engine::Transform* at);

    std::shared_ptr<const engine::Template> _playerFacePrefab;
    std::shared_ptr<const engine::Template> _lighterPrefab;
    engine::Ref<engine::Transform> _playerTransform;
    engine::Ref<engine::Transform> _lighterTransform;
    engine::Ref<PlayerFace> _playerFace;
    engine::Ref<Lighter> _lighter;
};

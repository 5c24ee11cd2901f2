#pragma once
// The bear of the catching stage. Started, it walks its coming path to the spot under the cage,
// waits there 3 s, walks its returning path back and comes again, without end. A catch leaves it
// standing under the cage; a cage that falls on it sends it charging at the player, and half a
// second after it reaches the player the claws show.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

namespace engine {
class Animator;
class SplinePath;
class Transform;
}  // namespace engine

class BearBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BearBehaviour>& type);

    // Half a second after the bear has reached the player.
    static inline engine::StaticEvent<> OnBearAttacked;
    // 1.5 s after Initialize: the player may act from now on.
    engine::Event<> OnBearBecameInteractable;
    // True when the bear arrives under the cage, false when it leaves.
    engine::Event<bool> OnBearAvailabilityChanged;

    void Initialize();
    // Stops the wait under the cage for good: the bear stays there, idle.
    void CatchedSuccessfully();
    // Starts the charge at the player.
    void EatPlayer();

    bool isInitialized() const { return _isInitialized; }
    bool isWalking() const { return _isWalking; }
    bool isAttacking() const { return _isAttacking; }
    bool isWaiting() const { return static_cast<bool>(_bearWaitRoutine); }
    float distance() const { return _distance; }
    float bearSpeed() const { return _bearSpeed; }
    engine::SplinePath* path() const;
    engine::SplinePath* comingPath() const;
    engine::SplinePath* returningPath() const;
    engine::Transform* playerTransform() const;

    void Update() override;

private:
    engine::Co BearBecameInteractableCo();
    engine::Co BearWaitCo();
    engine::Co ActivateClawsCo();
    void Charge(float dt);
    void Strike();
    void Walk(float dt);
    void Animate(bool idling, bool walking, bool attacking);

    engine::Ref<engine::SplinePath> _comingPath;
    engine::Ref<engine::SplinePath> _returningPath;
    engine::Ref<engine::Animator> _bearAnimator;
    engine::Ref<engine::Transform> _playerTransform;
    engine::Ref<engine::Transform> _bearAttackTransform;
    float _bearSpeed = 1.0f;
    engine::Ref<engine::SplinePath> _path;
    bool _isInitialized = false;
    bool _isWalking = false;
    bool _isAttacking = false;
    float _distance = 0.0f;
    engine::CoHandle _bearWaitRoutine;
};

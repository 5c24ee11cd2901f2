#pragma once
// One fish under the ice: it swims laps of its closed loop (every fish but the one to catch at a
// new random speed each lap), and may swim to the bait, be lifted by the hand, or flee.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/motion/SplinePath.h"

class FishBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FishBehaviour>& type);

    // Raised when the fish takes the bait and when it starts to flee (once each).
    engine::Event<> OnFishBaited;
    engine::Event<> OnFishFleeing;

    void Initialize(engine::Transform* fishingAreaTransform);
    void MoveToBait();
    void RaiseWithHand(engine::Transform* handTransform);
    void Flee();

    // Along the loop, in path distance units.
    float Distance() const { return _distance; }

    float speed() const { return _speed; }
    float startingSpeed() const { return _startingSpeed; }
    bool isFishToCatch() const { return _isFishToCatch; }
    bool isFleeing() const { return _isFleeing; }
    bool isFishBaited() const { return _isFishBaited; }
    bool isFishRaisingWithHand() const { return _isFishRaisingWithHand; }
    engine::SplinePath* path() const { return _fishToCatchPath.get(); }
    engine::Transform* handTransform() const { return _handTransform.get(); }

    void Update() override;

private:
    void SwimFleeing(float dt);
    void SwimToBait(float dt);
    void SwimLoop(float dt);
    void RiseWithHand(float dt);

    engine::Ref<engine::SplinePath> _fishToCatchPath;
    float _speed = 1.0f;
    bool _isFishToCatch = false;
    engine::Ref<engine::Transform> _raisingHandTransform;
    engine::Ref<engine::Transform> _baitDirection;
    engine::Ref<engine::Transform> _fishToCatchFleeTransform;
    float _startingSpeed = 0.0f;
    engine::Ref<engine::Transform> _fishingAreaTransform;
    glm::vec3 _fleeDirection{0.0f};
    bool _isFleeing = false;
    bool _isFishBaited = false;
    bool _isFishRaisingWithHand = false;
    float _distance = 0.0f;
    engine::Ref<engine::Transform> _handTransform;
};

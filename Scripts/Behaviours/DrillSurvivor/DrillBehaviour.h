#pragma once
// The hand drill: spins at an eased copy of the speed the game sets, sinks while the game says
// the speed is right, reports once it is deep enough, and is either pulled out or dropped.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Rigidbody.h"

class HandBehaviour;

class DrillBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DrillBehaviour>& type);

    // Raised on every frame on which the drill is deep enough; listeners act on the first.
    engine::Event<> OnDrillSuccesfull;

    float DrillTurningSpeed() const { return _drillTurningSpeed; }
    void DrillTurningSpeed(float value) { _drillTurningSpeed = value; }

    void MoveDown();
    void StopAndRaiseDrill();
    void DrillFall();

    float turnSpeed() const { return _turnSpeed; }
    float firstYValue() const { return _firstYValue; }
    float torusBlendValue() const { return _torusBlendValue; }
    bool isStopped() const { return _isStopped; }

    void Start() override;
    void Update() override;

private:
    void ShowEffects(bool show);

    float _drillTurningSpeed = 0.0f;
    engine::Ref<engine::Rigidbody> _rb;
    std::vector<engine::Ref<engine::ParticleSystem>> _drillEffects;
    std::vector<engine::Ref<engine::Transform>> _snowGroundTransforms;
    engine::Ref<HandBehaviour> _leftHandBehaviour;
    engine::Ref<HandBehaviour> _rightHandBehaviour;
    engine::Ref<engine::SkinnedMeshRenderer> _torusRenderer;
    float _torusBlendValue = 0.0f;
    float _turnSpeed = 0.0f;
    float _firstYValue = 0.0f;
    bool _isStopped = false;
};

#pragma once
// The bare hand over the fishing spot: posed between its idle and fishing poses by the value
// the game writes every frame; at the end it either freezes or follows the lift target, whose
// own animator carries it out of the view.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

class FishingHandBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FishingHandBehaviour>& type);

    // 0 idle, 1 fishing; written by the game every frame.
    float AnimationValue() const { return _animationValue; }
    void AnimationValue(float value) { _animationValue = value; }
    // Where a caught fish is attached.
    engine::Transform* BaitTransform() const { return _baitTransform.get(); }

    void StopHand();
    void RaiseHand();

    bool isStopped() const { return _isStopped; }
    bool isRaising() const { return _isRaising; }

    // After the game's Update and the lift target's animator, so the hand never lags a frame.
    void LateUpdate() override;

private:
    float _animationValue = 0.0f;
    engine::Ref<engine::Transform> _baitTransform;
    engine::Ref<engine::Transform> _handIdleTransform;
    engine::Ref<engine::Transform> _handFishingTransform;
    engine::Ref<engine::Transform> _handRaiseTransform;
    bool _isStopped = false;
    bool _isRaising = false;
};

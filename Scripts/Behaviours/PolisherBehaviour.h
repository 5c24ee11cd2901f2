#pragma once
// The polishing tool. Asked for a side (every frame while a side's button is held), it travels
// to that side's pose at 2 units a second and, once there, scrubs back and forth along its
// forward axis with the polishing effect showing. Lifting the finger sends it idle wherever it
// is. While it scrubs it keeps its side until the next release.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/motion/SequenceHandle.h"

class PolisherBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PolisherBehaviour>& type);

    // areaNumber 0 to 3 (the side's number); other numbers are ignored.
    void Polish(int areaNumber);
    bool IsPolishing() const { return _isPolishing; }
    // The input controller's release.
    void PressCanceled();

    bool isAnimating() const { return _isAnimating; }
    engine::Transform* currentPolishTransform() const { return _currentPolishTransform.get(); }
    engine::GameObject* polishEffect() const { return _polishEffect.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Scrub();

    engine::Ref<engine::Transform> _areaOneTransform;
    engine::Ref<engine::Transform> _areaTwoTransform;
    engine::Ref<engine::Transform> _areaThreeTransform;
    engine::Ref<engine::Transform> _areaFourTransform;
    engine::Ref<engine::Transform> _areaOneEffectTransform;
    engine::Ref<engine::Transform> _areaTwoEffectTransform;
    engine::Ref<engine::Transform> _areaThreeEffectTransform;
    engine::Ref<engine::Transform> _areaFourEffectTransform;
    engine::Ref<engine::GameObject> _polishEffect;
    engine::Ref<engine::Transform> _currentPolishTransform;
    bool _isPolishing = false;
    bool _isAnimating = false;
    engine::SequenceHandle _sequence;
};

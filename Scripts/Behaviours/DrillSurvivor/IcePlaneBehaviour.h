#pragma once
// The sheet of sea ice: the plug under the drill, the crack animation (whose clip events mark
// how far good drilling lets the cracks grow and where the ice breaks) and the break-up.
// The space key breaks the ice at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Rigidbody.h"

class IcePlaneBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<IcePlaneBehaviour>& type);

    // The plug and the drill on it go down together at this speed (units per second).
    static constexpr float kSinkPerSecond = 0.1f;

    engine::Event<> OnIceShattered;

    void MoveDownFirstPiece();
    void AnimatorToggle(bool toggle);
    void SuccessAnimator();
    void DrillIceSuccesfully();
    void ShatterIce();
    void EnoughForSuccessShatter();

    bool isIceShattered() const { return _isIceShattered; }
    bool isEnoughSuccessShatter() const { return _isEnoughSuccessShatter; }
    const std::vector<engine::Ref<engine::Rigidbody>>& iceParts() const { return _icePartsRb; }

    void Update() override;

private:
    engine::Co ShatterIceCo();
    engine::Rigidbody* Plug() const;

    std::vector<engine::Ref<engine::Rigidbody>> _icePartsRb;
    engine::Ref<engine::Animator> _animator;
    bool _isIceShattered = false;
    bool _isEnoughSuccessShatter = false;
};

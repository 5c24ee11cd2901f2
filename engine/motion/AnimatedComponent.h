#pragma once
// AnimatedComponent: the base of the components that the AnimatorSystem advances once a frame
// (Animator, Animation). Only enabled components of active objects are advanced, so disabling
// one holds its pose and its clip time.

#include "engine/core/Component.h"

namespace engine {

class AnimatedComponent : public Component {
public:
    // Joins the AnimatorSystem of the world; a derived Awake calls this first.
    void Awake() override;

protected:
    friend class AnimatorSystem;
    // dt: scaled frame time. May send clip events, which may change anything.
    virtual void AdvanceAnimation(float dt) = 0;
    // While an event handler runs: false once it disabled or destroyed this component.
    bool StillPlaying() const { return isActiveAndEnabled() && !destroying(); }
};

}  // namespace engine

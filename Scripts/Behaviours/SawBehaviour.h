#pragma once
// The saw of the cutting stage. Its animator plays the sawing clip only while enabled, so
// holding and releasing pause and resume the cut where it is; the event at the clip's end
// calls OnSawAnimatorFinished, after which the saw is done for good.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/motion/Animator.h"

class SawBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SawBehaviour>& type);

    // Once, when the sawing clip has run to its end.
    engine::Event<> OnSawFinished;

    void StartCut();
    void StopCut();
    // Called by the event at the end of the sawing clip.
    void OnSawAnimatorFinished();

    bool isFinished() const { return _isFinished; }
    engine::Animator* sawAnimator() const { return _sawAnimator.get(); }

private:
    void Run(bool run);

    engine::Ref<engine::Animator> _sawAnimator;
    bool _isFinished = false;
};

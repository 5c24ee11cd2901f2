#include "Scripts/Behaviours/SawBehaviour.h"

#include "engine/data/FieldCodecs.h"

void SawBehaviour::Reflect(engine::TypeBuilder<SawBehaviour>& type) {
    type.Field("_sawAnimator", &SawBehaviour::_sawAnimator)
        .Required()
        .Method("OnSawAnimatorFinished", &SawBehaviour::OnSawAnimatorFinished);
}

void SawBehaviour::Run(bool run) {
    if (engine::Animator* animator = _sawAnimator.get()) {
        animator->enabled(run);
    }
}

void SawBehaviour::StartCut() {
    if (!_isFinished) {
        Run(true);
    }
}

void SawBehaviour::StopCut() {
    if (!_isFinished) {
        Run(false);
    }
}

void SawBehaviour::OnSawAnimatorFinished() {
    Run(false);
    _isFinished = true;
    OnSawFinished.Raise();
}

#pragma once
// Holds the scene's default character in the first pose of "Idle" once a mini-game asks for it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/motion/Animator.h"

class DefaultCharacterOnGameStart : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DefaultCharacterOnGameStart>& type);

    void ResetAndStopAnimator() { _isRestarted = true; }
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
    bool _isRestarted = false;
};

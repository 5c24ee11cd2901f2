#include "Scripts/Behaviours/DefaultCharacterOnGameStart.h"

#include "engine/data/FieldCodecs.h"

void DefaultCharacterOnGameStart::Reflect(engine::TypeBuilder<DefaultCharacterOnGameStart>& type) {
    type.Field("_animator", &DefaultCharacterOnGameStart::_animator);
}

void DefaultCharacterOnGameStart::Update() {
    if (_isRestarted) {
        if (engine::Animator* animator = _animator.get()) {
            animator->Play("Idle", -1, 0.0f);
        }
    }
}

#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorSounds.h"

#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearCatchingSubGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/CageBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "core/SoundCue.h"
#include "core/UiCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

void BearSkinningSurvivorSounds::Reflect(engine::TypeBuilder<BearSkinningSurvivorSounds>& type) {
    type.Field("growlClip", &BearSkinningSurvivorSounds::growlClip)
        .Field("roarClip", &BearSkinningSurvivorSounds::roarClip)
        .Field("clawClip", &BearSkinningSurvivorSounds::clawClip)
        .Field("rattleClip", &BearSkinningSurvivorSounds::rattleClip)
        .Field("dropClip", &BearSkinningSurvivorSounds::dropClip)
        .Field("knifeClip", &BearSkinningSurvivorSounds::knifeClip)
        .Field("knifeSeconds", &BearSkinningSurvivorSounds::knifeSeconds);
}

void BearSkinningSurvivorSounds::Start() {
    BearBehaviour::OnBearAttacked.Subscribe(this, &BearSkinningSurvivorSounds::BearAttacked);
}

void BearSkinningSurvivorSounds::OnDestroy() {
    BearBehaviour::OnBearAttacked.Unsubscribe(this, &BearSkinningSurvivorSounds::BearAttacked);
}

void BearSkinningSurvivorSounds::BearAttacked() {
    SoundCue::Play(*this, clawClip);
}

void BearSkinningSurvivorSounds::Update() {
    const auto* game = UiCache::Own(gameObject(), _game);
    if (!game) {
        return;
    }
    if (const BearCatchingSubGame* catching = game->FindSubGame<BearCatchingSubGame>()) {
        const BearBehaviour* bear = catching->bearBehaviour();
        const bool waiting = bear && bear->isWaiting();
        if (waiting && !_wasWaiting) {
            SoundCue::Play(*this, growlClip);
        }
        _wasWaiting = waiting;
        const bool attacking = bear && bear->isAttacking();
        if (attacking && !_wasAttacking) {
            SoundCue::Play(*this, roarClip);
        }
        _wasAttacking = attacking;
        const CageBehaviour* cage = catching->cageBehaviour();
        const bool down = cage && cage->isCollisionEventSent();
        if (down && !_wasCageDown) {
            SoundCue::Play(*this, rattleClip);
            SoundCue::Play(*this, dropClip);
        }
        _wasCageDown = down;
    }
    _knifeLeft -= engine::Time::deltaTime();
    if (const SkinningSubGame* skinning = game->FindSubGame<SkinningSubGame>()) {
        const bool moving = skinning->isCutting() && skinning->distance() != _knifeDistance;
        if (moving && !skinning->isFinished() && _knifeLeft <= 0.0f) {
            SoundCue::Play(*this, knifeClip);
            _knifeLeft = knifeSeconds;
        }
        _knifeDistance = skinning->distance();
    }
}

#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorSounds.h"

#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorGame.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/Lighter.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/PlayerFace.h"
#include "core/SoundCue.h"
#include "core/UiCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

void FaceCleaningSurvivorSounds::Reflect(engine::TypeBuilder<FaceCleaningSurvivorSounds>& type) {
    type.Field("lighterClip", &FaceCleaningSurvivorSounds::lighterClip)
        .Field("flameClip", &FaceCleaningSurvivorSounds::flameClip)
        .Field("sizzleClip", &FaceCleaningSurvivorSounds::sizzleClip)
        .Field("dripClip", &FaceCleaningSurvivorSounds::dripClip)
        .Field("sizzleSeconds", &FaceCleaningSurvivorSounds::sizzleSeconds);
}

void FaceCleaningSurvivorSounds::Update() {
    const FaceCleaningSurvivorGame* game = UiCache::Own(gameObject(), _game);
    if (!game || !game->isInitialized()) {
        return;
    }
    _sizzleLeft -= engine::Time::deltaTime();
    const Lighter* lighter = game->lighter();
    const bool lit = lighter && lighter->isInitialized();
    if (lit && !_wasLit) {
        SoundCue::Play(*this, lighterClip);
        SoundCue::Play(*this, flameClip);
    }
    _wasLit = lit;

    const PlayerFace* face = game->playerFace();
    if (!face) {
        return;
    }
    const int count = face->iceCount();
    if (_iceCount >= 0 && count < _iceCount) {
        SoundCue::Play(*this, dripClip);
        if (_sizzleLeft <= 0.0f) {
            SoundCue::Play(*this, sizzleClip);
            _sizzleLeft = sizzleSeconds;
        }
    }
    _iceCount = count;
}

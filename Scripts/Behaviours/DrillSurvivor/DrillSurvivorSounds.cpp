#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorSounds.h"

#include <algorithm>

#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"
#include "Scripts/Behaviours/DrillSurvivor/IcePlaneBehaviour.h"
#include "core/SoundCue.h"
#include "core/UiCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

void DrillSurvivorSounds::Reflect(engine::TypeBuilder<DrillSurvivorSounds>& type) {
    type.Field("whirrClips", &DrillSurvivorSounds::whirrClips)
        .Field("whirrSeconds", &DrillSurvivorSounds::whirrSeconds)
        .Field("whirrFromSpeeds", &DrillSurvivorSounds::whirrFromSpeeds)
        .Field("shatterClip", &DrillSurvivorSounds::shatterClip)
        .Field("breakthroughClip", &DrillSurvivorSounds::breakthroughClip);
}

int DrillSurvivorSounds::WhirrStep(float turnSpeed) const {
    const std::size_t steps = std::min(whirrClips.size(), whirrFromSpeeds.size());
    int step = -1;
    for (std::size_t i = 0; i < steps && turnSpeed >= whirrFromSpeeds[i]; ++i) {
        step = static_cast<int>(i);
    }
    return step;
}

void DrillSurvivorSounds::Update() {
    const DrillSurvivorGame* game = UiCache::Own(gameObject(), _game);
    if (!game || !game->isInitialized() || _isEnded) {
        return;
    }
    if (game->isEnded()) {
        _isEnded = true;
        const IcePlaneBehaviour* ice = game->icePlaneBehaviour();
        SoundCue::Play(*this, ice && ice->isIceShattered() ? shatterClip : breakthroughClip);
        return;
    }
    // On game time, so a paused game starts no new whirr.
    _whirrLeft -= engine::Time::deltaTime();
    const int step = WhirrStep(game->turnSpeed());
    if (step < 0) {
        _whirrLeft = 0.0f;
    } else if (_whirrLeft <= 0.0f) {
        SoundCue::Play(*this, whirrClips[static_cast<std::size_t>(step)]);
        _whirrLeft += whirrSeconds;
        _whirrLeft = std::max(_whirrLeft, 0.0f);
    }
}

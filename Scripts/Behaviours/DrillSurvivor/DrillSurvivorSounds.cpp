#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorSounds.h"

#include <algorithm>

#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"
#include "Scripts/Behaviours/DrillSurvivor/IcePlaneBehaviour.h"
#include "core/SoundCue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

void DrillSurvivorSounds::Reflect(engine::TypeBuilder<DrillSurvivorSounds>& type) {
    type.Field("whirrClips", &DrillSurvivorSounds::whirrClips)
        .Field("whirrSeconds", &DrillSurvivorSounds::whirrSeconds)
        .Field("quietBelowSpeed", &DrillSurvivorSounds::quietBelowSpeed)
        .Field("shatterClip", &DrillSurvivorSounds::shatterClip)
        .Field("breakthroughClip", &DrillSurvivorSounds::breakthroughClip);
}

int DrillSurvivorSounds::WhirrStep(float turnSpeed) const {
    if (whirrClips.empty() || turnSpeed < quietBelowSpeed) {
        return -1;
    }
    const int steps = static_cast<int>(whirrClips.size());
    return std::clamp(static_cast<int>(turnSpeed * static_cast<float>(steps)), 0, steps - 1);
}

void DrillSurvivorSounds::Update() {
    const DrillSurvivorGame* game = gameObject().GetComponent<DrillSurvivorGame>();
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

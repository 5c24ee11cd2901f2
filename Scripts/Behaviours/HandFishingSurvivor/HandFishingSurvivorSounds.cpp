#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorSounds.h"

#include "Scripts/Behaviours/HandFishingSurvivor/FishBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/FishingCircleBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorGame.h"
#include "core/SoundCue.h"
#include "core/UiCache.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"

void HandFishingSurvivorSounds::Reflect(engine::TypeBuilder<HandFishingSurvivorSounds>& type) {
    type.Field("greenClip", &HandFishingSurvivorSounds::greenClip)
        .Field("catchClip", &HandFishingSurvivorSounds::catchClip)
        .Field("flopClip", &HandFishingSurvivorSounds::flopClip);
}

void HandFishingSurvivorSounds::Update() {
    const HandFishingSurvivorGame* game = UiCache::Own(gameObject(), _game);
    if (!game || !game->isInitialized()) {
        return;
    }
    const FishingCircleBehaviour* circle = game->fishingCircleBehaviour();
    const bool green = circle && circle->isShownGreen() && !game->isEnded();
    if (green && !_wasGreen) {
        SoundCue::Play(*this, greenClip);
    }
    _wasGreen = green;

    const bool catching = game->isSuccessProcessStarted();
    if (catching && !_wasCatching) {
        SoundCue::Play(*this, catchClip);
    }
    _wasCatching = catching;

    const FishBehaviour* fish = game->fishToCatch();
    const bool raised = fish && fish->isFishRaisingWithHand();
    if (raised && !_wasRaised) {
        SoundCue::Play(*this, flopClip);
    }
    _wasRaised = raised;
}

#include "sdk/ads/GameStateWhileAd.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

void GameStateWhileAd::PauseGame() {
    engine::Time::timeScale(0.0f);
    const std::vector<engine::AudioSource*> found =
        world().FindObjectsOfType<engine::AudioSource>();
    if (!audioSources || audioSources->empty()) {
        audioSources.emplace();
        if (found.empty()) {
            return;  // lastVolumes keeps what an earlier pause stored
        }
        lastVolumes.emplace();
    }
    // A second pause before the resume keeps the volumes the first one stored (they are 0 by
    // now) and adds only the sources it did not see.
    for (engine::AudioSource* source : found) {
        const engine::Ref<engine::AudioSource> ref(source);
        if (std::find(audioSources->begin(), audioSources->end(), ref) != audioSources->end()) {
            continue;
        }
        audioSources->push_back(ref);
        lastVolumes->push_back(source->volume());
        source->volume(0.0f);
    }
}

void GameStateWhileAd::ResumeGame() {
    engine::Time::timeScale(1.0f);
    if (!audioSources || audioSources->empty()) {
        return;
    }
    if (lastVolumes) {
        for (std::size_t i = 0; i < lastVolumes->size() && i < audioSources->size(); ++i) {
            // A source destroyed during the ad is skipped.
            if (engine::AudioSource* source = (*audioSources)[i].get()) {
                source->volume((*lastVolumes)[i]);
            }
        }
    }
    audioSources.reset();
    lastVolumes.reset();
}

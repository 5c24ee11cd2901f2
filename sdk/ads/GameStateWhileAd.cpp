#include "sdk/ads/GameStateWhileAd.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void GameStateWhileAd::PauseGame() {
    engine::Time::timeScale(0.0f);
    const std::vector<engine::AudioSource*> found =
        world().FindObjectsOfType<engine::AudioSource>();
    audioSources.emplace(found.begin(), found.end());
    if (found.empty()) {
        return;  // lastVolumes keeps what an earlier pause stored
    }
    lastVolumes.emplace();
    lastVolumes->reserve(found.size());
    for (engine::AudioSource* source : found) {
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

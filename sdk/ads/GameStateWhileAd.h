#pragma once
// Freezes game time and silences the game while a full-screen ad is on screen. Only volumes are
// touched: play state, mute flag and clip stay, sources made during the ad are left alone, and
// the stored sound and music switches do not change. A resume always sets the time scale to 1,
// whatever the game had before the ad. Pausing again before the resume keeps the volumes of the
// first pause, so the game's sound comes back after the ad.

#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class GameStateWhileAd : public engine::Component {
public:
    static constexpr const char* kTypeName = "GameStateWhileAd";
    static void Reflect(engine::TypeBuilder<GameStateWhileAd>&) {}

    // The sources muted by the last pause (absent after a resume) and the volume each had.
    std::optional<std::vector<engine::Ref<engine::AudioSource>>> audioSources;
    std::optional<std::vector<float>> lastVolumes;

    void PauseGame();
    void ResumeGame();
};

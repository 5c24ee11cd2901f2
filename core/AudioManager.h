#pragma once
// The game scene's two audio sources (effects and music) and their stored switches
// ("SfxEnabled", "MusicEnabled"; off on a fresh install).

#include <memory>
#include <vector>

#include "core/CustomBehaviour.h"
#include "core/SoundEffectNames.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class AudioManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "AudioManager";
    static void Reflect(engine::TypeBuilder<AudioManager>& type);

    engine::Ref<engine::AudioSource> sfxAudioSource;
    engine::Ref<engine::AudioSource> musicAudioSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> SoundClips;

    engine::Event<const engine::AudioClip&> OnSoundPlayed;  // only the effects actually played

    bool IsSfxEnabled() const;
    void IsSfxEnabled(bool value);
    bool IsMusicEnabled() const;
    // Switching on also starts the music when it is not playing.
    void IsMusicEnabled(bool value);
    bool IsAudioEnabled() const;
    void IsAudioEnabled(bool value);

    using CustomBehaviour::Initialize;
    void Initialize(::GameManager* gameManager) override;
    void PlaySound(SoundEffectNames sfxId);
    void PlayMusic();

private:
    void PlaySoundIndex(int index) { PlaySound(static_cast<SoundEffectNames>(index)); }

    bool _isSfxEnabled = false;
    bool _isMusicEnabled = false;
};

#pragma once
// The game scene's two audio sources (effects and music) and their stored switches
// ("SfxEnabled", "MusicEnabled"; off on a fresh install).

#include <memory>
#include <optional>
#include <string>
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
    // By the clip's path ("Sounds/Drip"), for data that names an effect rather than its slot.
    void PlaySoundClip(const std::string& clipName);
    // A short piece of music over the loop, under the music switch.
    void PlayMusicSting(const std::string& clipName);
    // The track for what is in play, by clip path ("Sounds/MusicNight"); empty for the scene's
    // own. Another track than the music source's fades that one out and comes in from its
    // start; with the music off it is only put on the source, for when the music comes on.
    void PlayTrack(const std::string& clipName);

    void Update() override;
    void LateUpdate() override;

private:
    void PlaySoundIndex(int index) { PlaySound(static_cast<SoundEffectNames>(index)); }

    std::shared_ptr<const engine::AudioClip> Sting(const std::string& clipName);
    void StartTrack(engine::AudioSource& source);
    void SwapTrack(engine::AudioSource& source);

    // A track change under way: the old track fading out, then the new one fading in.
    struct TrackChange {
        std::shared_ptr<const engine::AudioClip> next;
        float volume = -1.0f;  // the source's own, taken once time runs (not during an ad)
        float gain = 1.0f;
        bool fadingIn = false;
    };

    std::vector<std::shared_ptr<const engine::AudioClip>> _stings;  // loaded on first play
    bool _isSfxEnabled = false;
    bool _isMusicEnabled = false;
    std::shared_ptr<const engine::AudioClip> _sceneTrack;  // the music source's clip from the scene
    std::optional<TrackChange> _change;
    bool _trackUnheard = false;  // started this frame: a level can still swap it at once
};

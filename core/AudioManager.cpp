#include "core/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/Resources.h"
#include "engine/system/Log.h"
#include "engine/system/PreferenceStore.h"

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& type) {
    type.Field("sfxAudioSource", &AudioManager::sfxAudioSource)
        .Field("musicAudioSource", &AudioManager::musicAudioSource)
        .Field("SoundClips", &AudioManager::SoundClips)
        .Method("PlaySound", &AudioManager::PlaySoundIndex)
        .Method("PlayMusic", &AudioManager::PlayMusic)
        .Method("PlaySoundClip", &AudioManager::PlaySoundClip)
        .Method("PlayMusicSting", &AudioManager::PlayMusicSting)
        .Method("PlayTrack", &AudioManager::PlayTrack);
}

namespace {
constexpr const char* kSfxKey = "SfxEnabled";
constexpr const char* kMusicKey = "MusicEnabled";
// Long enough to hear as a fade rather than a cut, short enough not to hold up the level.
constexpr float kFadeOutSeconds = 0.8f;
constexpr float kFadeInSeconds = 0.4f;

int Stored(const char* key) {
    return engine::PreferenceStore::Current().GetInt(key, 0);
}
void Store(const char* key, bool value) {
    engine::PreferenceStore::Current().SetInt(key, value ? 1 : 0);
}
}  // namespace

bool AudioManager::IsSfxEnabled() const {
    return Stored(kSfxKey) != 0;
}

void AudioManager::IsSfxEnabled(bool value) {
    Store(kSfxKey, value);
    _isSfxEnabled = value;
    if (engine::AudioSource* source = sfxAudioSource.get()) {
        source->mute(!value);
    }
}

bool AudioManager::IsMusicEnabled() const {
    return Stored(kMusicKey) != 0;
}

void AudioManager::IsMusicEnabled(bool value) {
    Store(kMusicKey, value);
    _isMusicEnabled = value;
    if (engine::AudioSource* source = musicAudioSource.get()) {
        source->mute(!value);
        if (value && !source->isPlaying()) {
            StartTrack(*source);  // otherwise the switch would seem broken until the next scene
        }
    }
}

bool AudioManager::IsAudioEnabled() const {
    return Stored(kSfxKey) == 1 && Stored(kMusicKey) == 1;
}

void AudioManager::IsAudioEnabled(bool value) {
    IsMusicEnabled(value);
    IsSfxEnabled(value);
}

void AudioManager::Initialize(::GameManager* gameManager) {
    CustomBehaviour::Initialize(gameManager);
    if (engine::AudioSource* source = musicAudioSource.get()) {
        _sceneTrack = source->clip;
    }
    _isMusicEnabled = IsMusicEnabled();
    _isSfxEnabled = IsSfxEnabled();
    if (_isMusicEnabled) {
        PlayMusic();
    }
}

void AudioManager::PlaySound(SoundEffectNames sfxId) {
    const auto index = static_cast<std::size_t>(sfxId);
    if (!_isSfxEnabled || static_cast<int>(sfxId) < 0 || index >= SoundClips.size() ||
        !SoundClips[index]) {
        return;
    }
    if (engine::AudioSource* source = sfxAudioSource.get()) {
        source->PlayOneShot(SoundClips[index]);
        OnSoundPlayed.Raise(*SoundClips[index]);
    }
}

void AudioManager::PlayMusic() {
    if (!_isMusicEnabled) {
        return;
    }
    if (engine::AudioSource* source = musicAudioSource.get()) {
        StartTrack(*source);
    }
}

void AudioManager::StartTrack(engine::AudioSource& source) {
    source.Play();
    _trackUnheard = true;
}

void AudioManager::LateUpdate() {
    _trackUnheard = false;
}

void AudioManager::PlaySoundClip(const std::string& clipName) {
    for (std::size_t i = 0; i < SoundClips.size(); ++i) {
        if (SoundClips[i] && SoundClips[i]->name == clipName) {
            PlaySound(static_cast<SoundEffectNames>(i));
            return;
        }
    }
    engine::Log::Warning("AudioManager: no sound clip " + clipName);
}

std::shared_ptr<const engine::AudioClip> AudioManager::Sting(const std::string& clipName) {
    for (const auto& clip : _stings) {
        if (clip->name == clipName) {
            return clip;
        }
    }
    auto clip = engine::Resources::Load<engine::AudioClip>(clipName);
    if (clip) {
        _stings.push_back(clip);
    }
    return clip;
}

void AudioManager::PlayMusicSting(const std::string& clipName) {
    if (!_isMusicEnabled) {
        return;
    }
    engine::AudioSource* source = musicAudioSource.get();
    if (const auto clip = Sting(clipName); clip && source) {
        source->PlayOneShot(clip);
    }
}

void AudioManager::PlayTrack(const std::string& clipName) {
    engine::AudioSource* source = musicAudioSource.get();
    if (!source) {
        return;
    }
    auto track =
        clipName.empty() ? _sceneTrack : engine::Resources::Load<engine::AudioClip>(clipName);
    if (!track) {
        engine::Log::Warning("AudioManager: no music track " + clipName);
        return;
    }
    const auto& coming = _change ? _change->next : source->clip;
    if (coming && coming->name == track->name) {
        return;  // the same track carries on from level to level
    }
    if (_isMusicEnabled && source->isPlaying() && !_trackUnheard) {
        if (_change && _change->fadingIn) {
            _change->fadingIn = false;  // back out from where the fade-in got to
        } else if (!_change) {
            _change = TrackChange{};
        }
        // Decoded now, as the level is made, not in the middle of play when the fade ends.
        engine::AudioBackend::Current().Preload(*track);
        _change->next = std::move(track);
        return;
    }
    // Nothing of the old track heard yet (or nothing playing): change at once.
    if (_change && _change->volume >= 0.0f) {
        source->volume(_change->volume);
    }
    _change.reset();
    source->clip = std::move(track);
    if (_isMusicEnabled) {
        StartTrack(*source);
    } else if (source->isPlaying()) {
        source->Stop();  // muted, but it would come back as the old track with the switch
    }
}

void AudioManager::Update() {
    engine::AudioSource* source = musicAudioSource.get();
    const float dt = engine::Time::deltaTime();
    // While time stands still (an ad) the volumes are the ad's to hold.
    if (!_change || dt <= 0.0f) {
        return;
    }
    if (!source) {
        _change.reset();
        return;
    }
    if (_change->volume < 0.0f) {
        _change->volume = source->volume();
    }
    if (_change->fadingIn) {
        _change->gain = std::min(1.0f, _change->gain + dt / kFadeInSeconds);
    } else {
        _change->gain = std::max(0.0f, _change->gain - dt / kFadeOutSeconds);
    }
    source->volume(_change->volume * _change->gain);
    if (!_change->fadingIn && _change->gain <= 0.0f) {
        SwapTrack(*source);
    } else if (_change->fadingIn && _change->gain >= 1.0f) {
        _change.reset();
    }
}

void AudioManager::SwapTrack(engine::AudioSource& source) {
    source.clip = _change->next;
    if (_isMusicEnabled) {
        StartTrack(source);
        _change->fadingIn = true;
        return;
    }
    source.Stop();
    source.volume(_change->volume);
    _change.reset();
}

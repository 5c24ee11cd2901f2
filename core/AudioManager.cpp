#include "core/AudioManager.h"

#include "engine/data/FieldCodecs.h"
#include "engine/system/PreferenceStore.h"

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& type) {
    type.Field("sfxAudioSource", &AudioManager::sfxAudioSource)
        .Field("musicAudioSource", &AudioManager::musicAudioSource)
        .Field("SoundClips", &AudioManager::SoundClips)
        .Method("PlaySound", &AudioManager::PlaySoundIndex)
        .Method("PlayMusic", &AudioManager::PlayMusic);
}

namespace {
constexpr const char* kSfxKey = "SfxEnabled";
constexpr const char* kMusicKey = "MusicEnabled";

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
            source->Play();  // otherwise the switch would seem broken until the next scene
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
        source->Play();
    }
}

#include "core/AudioManager.h"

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
        .Method("PlayMusicSting", &AudioManager::PlayMusicSting);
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

#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/data/LateFiles.h"

namespace engine {

void AudioSource::volume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
    PushVolumes();
}

void AudioSource::mute(bool value) {
    mute_ = value;
    PushVolumes();
}

void AudioSource::PushVolumes() {
    AudioBackend& backend = AudioBackend::Current();
    Prune();
    if (main_) {
        backend.SetVolume(main_, Effective(1.0f));
    }
    for (const OneShot& s : oneShots_) {
        backend.SetVolume(s.voice, Effective(s.scale));
    }
}

void AudioSource::Prune() {
    AudioBackend& backend = AudioBackend::Current();
    if (main_ && !backend.IsPlaying(main_)) {
        main_ = 0;
    }
    std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        return;  // a disabled source stays silent (its OnDisable would not stop the voice)
    }
    AudioBackend& backend = AudioBackend::Current();
    if (main_) {
        backend.Stop(main_);  // Play restarts from the beginning
        main_ = 0;
    }
    Wait(false);
    if (clip && LateFiles::Pending(clip->file)) {
        Wait(true);
    } else if (clip) {
        StartMain();
    }
}

void AudioSource::StartMain() {
    main_ = AudioBackend::Current().Play(id().key(), *clip, loop, Effective(1.0f));
    if (main_) {
        OnClipStarted.Raise(*clip);
    }
}

void AudioSource::Wait(bool on) {
    if (on != waiting_) {
        LateFiles::OnArrived.Subscribed(this, &AudioSource::LateFileArrived, on);
    }
    waiting_ = on;
    waitingPaused_ = false;
}

void AudioSource::LateFileArrived(const std::string& /*file*/) {
    if (!waiting_ || !clip || LateFiles::Pending(clip->file)) {
        return;  // another file
    }
    const bool paused = waitingPaused_;
    Wait(false);
    if (isActiveAndEnabled()) {
        StartMain();
        if (paused && main_) {
            AudioBackend::Current().Pause(main_);
        }
    }
}

void AudioSource::Stop() {
    Wait(false);
    AudioBackend& backend = AudioBackend::Current();
    Prune();
    if (main_) {
        backend.Stop(main_);
        main_ = 0;
    }
    for (const OneShot& s : oneShots_) {
        backend.Stop(s.voice);
    }
    oneShots_.clear();
}

void AudioSource::Pause() {
    waitingPaused_ = waiting_;
    AudioBackend& backend = AudioBackend::Current();
    Prune();
    if (main_) {
        backend.Pause(main_);
    }
    for (const OneShot& s : oneShots_) {
        backend.Pause(s.voice);
    }
}

void AudioSource::UnPause() {
    waitingPaused_ = false;
    AudioBackend& backend = AudioBackend::Current();
    Prune();
    if (main_) {
        backend.Resume(main_);
    }
    for (const OneShot& s : oneShots_) {
        backend.Resume(s.voice);
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    // A one-shot whose file is still on its way is dropped: it would sound late, out of place.
    if (!oneShot || !isActiveAndEnabled() || LateFiles::Pending(oneShot->file)) {
        return;
    }
    Prune();
    const float scale = std::max(0.0f, volumeScale);
    const VoiceHandle voice =
        AudioBackend::Current().Play(id().key(), *oneShot, false, Effective(scale));
    if (voice) {
        oneShots_.push_back({voice, scale});
    }
}

bool AudioSource::isPlaying() const {
    if (waiting_) {
        return true;
    }
    const AudioBackend& backend = AudioBackend::Current();
    if (main_ && backend.IsPlaying(main_)) {
        return true;
    }
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& s) { return backend.IsPlaying(s.voice); });
}

void AudioSource::Awake() {
    world().System<AudioSystem>();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine

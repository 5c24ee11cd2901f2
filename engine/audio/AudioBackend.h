#pragma once
// AudioBackend: where sounds go. AudioSource calls it; a platform installs its back-end with
// SetCurrent (not owned). Without one, calls go to a process-wide SilentAudio.
//
// A voice is one playing sound: Play returns its handle; every other call takes it. Handles
// are never reused; calls with an unknown or finished handle do nothing. Volumes are final
// (0..1, mute already applied). Update advances the back-end's clock (unscaled seconds), once a
// frame from AudioSystem.

#include <cstdint>

namespace engine {

class AudioClip;

using VoiceHandle = std::uint64_t;  // 0 names no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // source identifies the caller (an AudioSource's object id), for grouping and traces.
    virtual VoiceHandle Play(std::uint64_t source, const AudioClip& clip, bool loop,
                             float volume) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void Pause(VoiceHandle voice) = 0;
    virtual void Resume(VoiceHandle voice) = 0;
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
    // True while the voice plays or is paused.
    virtual bool IsPlaying(VoiceHandle voice) const = 0;
    virtual void Update(float /*dt*/) {}
    // Readies a clip so that its first Play does not stop to decode it (a long track).
    virtual void Preload(const AudioClip& /*clip*/) {}

    static AudioBackend& Current();
    static void SetCurrent(AudioBackend* backend);  // nullptr restores the default
};

}  // namespace engine

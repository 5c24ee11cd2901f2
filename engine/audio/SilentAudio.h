#pragma once
// SilentAudio: a back-end that plays nothing and records every call (tests, headless runs).
// A non-looping voice ends once its clip's length has passed (if the length is known).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudio : public AudioBackend {
public:
    enum class Op { Play, Stop, Pause, Resume, SetVolume };
    struct Call {
        Op op;
        VoiceHandle voice;
        std::string clip;  // the clip's name (Play; also the voice's clip for the others)
        bool loop = false;
        float volume = 0.0f;  // Play and SetVolume
        std::uint64_t source = 0;
    };

    VoiceHandle Play(std::uint64_t source, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceHandle voice) override;
    void Pause(VoiceHandle voice) override;
    void Resume(VoiceHandle voice) override;
    void SetVolume(VoiceHandle voice, float volume) override;
    bool IsPlaying(VoiceHandle voice) const override;
    void Update(float dt) override;

    // The most recent calls (the oldest are dropped past kMaxCalls, so a long headless run on
    // the default back-end does not grow without bound).
    static constexpr std::size_t kMaxCalls = 4096;
    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    // The current volume of a live voice (-1 when it is not live).
    float VolumeOf(VoiceHandle voice) const;

private:
    struct Voice {
        std::string clip;
        float length = 0.0f;
        bool loop = false;
        bool paused = false;
        float volume = 0.0f;
        float elapsed = 0.0f;
        std::uint64_t source = 0;
    };
    void Record(Op op, VoiceHandle voice, float volume = 0.0f);
    void Push(Call call);

    std::unordered_map<VoiceHandle, Voice> voices_;
    std::vector<Call> calls_;
    VoiceHandle next_ = 1;
};

}  // namespace engine

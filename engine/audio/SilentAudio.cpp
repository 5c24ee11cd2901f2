#include "engine/audio/SilentAudio.h"

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceHandle SilentAudio::Play(std::uint64_t source, const AudioClip& clip, bool loop,
                              float volume) {
    const VoiceHandle voice = next_++;
    voices_[voice] = Voice{clip.name, clip.length, loop, false, volume, 0.0f, source};
    Push({Op::Play, voice, clip.name, loop, volume, source});
    return voice;
}

void SilentAudio::Record(Op op, VoiceHandle voice, float volume) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return;
    }
    Push({op, voice, it->second.clip, it->second.loop, volume, it->second.source});
}

void SilentAudio::Push(Call call) {
    if (calls_.size() >= kMaxCalls) {
        calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    }
    calls_.push_back(std::move(call));
}

void SilentAudio::Stop(VoiceHandle voice) {
    Record(Op::Stop, voice);
    voices_.erase(voice);
}

void SilentAudio::Pause(VoiceHandle voice) {
    Record(Op::Pause, voice);
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = true;
    }
}

void SilentAudio::Resume(VoiceHandle voice) {
    Record(Op::Resume, voice);
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = false;
    }
}

void SilentAudio::SetVolume(VoiceHandle voice, float volume) {
    Record(Op::SetVolume, voice, volume);
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
    }
}

bool SilentAudio::IsPlaying(VoiceHandle voice) const {
    return voices_.count(voice) > 0;
}

float SilentAudio::VolumeOf(VoiceHandle voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

void SilentAudio::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) {
            v.elapsed += dt;
        }
        const bool ended = !v.paused && !v.loop && v.length > 0.0f && v.elapsed >= v.length;
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace engine

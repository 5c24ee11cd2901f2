#pragma once
// MixerAudio: the SDL_mixer back-end. Clips (WAV or OGG) are decoded once and kept by file;
// each voice plays on a mixer channel of its own, so one-shots overlap; a looping voice is the
// music. Open fails (nullptr, reason in error) when there is no sound device; the caller then
// keeps the silent back-end.
//
//   std::string error;
//   auto mixer = engine::MixerAudio::Open(error);
//   if (mixer) engine::AudioBackend::SetCurrent(mixer.get());   // and nullptr before it goes

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    static std::unique_ptr<MixerAudio> Open(std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    VoiceHandle Play(std::uint64_t source, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceHandle voice) override;
    void Pause(VoiceHandle voice) override;
    void Resume(VoiceHandle voice) override;
    void SetVolume(VoiceHandle voice, float volume) override;
    bool IsPlaying(VoiceHandle voice) const override;
    void Update(float dt) override;
    void Preload(const AudioClip& clip) override;

    int voiceCount() const { return static_cast<int>(voices_.size()); }
    int decodedCount() const { return static_cast<int>(chunks_.size()); }  // files decoded

private:
    MixerAudio() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(VoiceHandle voice) const;  // -1 when the voice is not live

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::unordered_map<VoiceHandle, int> voices_;  // voice → channel
    VoiceHandle channelVoice_[kChannels] = {};     // channel → voice
    VoiceHandle next_ = 1;
};

}  // namespace engine

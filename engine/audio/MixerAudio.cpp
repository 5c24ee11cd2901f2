#include "engine/audio/MixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/system/Log.h"

namespace engine {

namespace {

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("SDL_mixer: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::ChunkFor(const AudioClip& clip) {
    if (clip.file.empty()) {
        return nullptr;
    }
    auto found = chunks_.find(clip.file);
    if (found == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(clip.file.string().c_str());
        if (!chunk) {
            Log::Warning("sound " + clip.name + ": " + Mix_GetError());
        }
        // A clip that does not decode is remembered as such and not retried every play.
        found = chunks_.emplace(clip.file, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)).first;
    }
    return found->second.get();
}

void MixerAudio::Preload(const AudioClip& clip) {
    // A file not there yet is left for its first Play, not remembered as one that fails.
    std::error_code error;
    if (std::filesystem::exists(clip.file, error)) {
        ChunkFor(clip);
    }
}

VoiceHandle MixerAudio::Play(std::uint64_t /*source*/, const AudioClip& clip, bool loop,
                             float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) {
        return 0;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return 0;  // every channel busy: the sound is dropped
    }
    if (const VoiceHandle previous = channelVoice_[channel]) {
        voices_.erase(previous);  // that voice had finished; its channel is reused
    }
    Mix_Volume(channel, MixVolume(volume));
    const VoiceHandle voice = next_++;
    voices_[voice] = channel;
    channelVoice_[channel] = voice;
    return voice;
}

int MixerAudio::ChannelOf(VoiceHandle voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? -1 : found->second;
}

void MixerAudio::Stop(VoiceHandle voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        voices_.erase(voice);
        channelVoice_[channel] = 0;
    }
}

void MixerAudio::Pause(VoiceHandle voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Pause(channel);
    }
}

void MixerAudio::Resume(VoiceHandle voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Resume(channel);
    }
}

void MixerAudio::SetVolume(VoiceHandle voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

bool MixerAudio::IsPlaying(VoiceHandle voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && (Mix_Playing(channel) != 0 || Mix_Paused(channel) != 0);
}

void MixerAudio::Update(float /*dt*/) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        const int channel = it->second;
        if (Mix_Playing(channel) == 0 && Mix_Paused(channel) == 0) {
            channelVoice_[channel] = 0;
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

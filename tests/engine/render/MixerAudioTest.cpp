#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudio.h"

namespace engine {
namespace {

// A mono 16-bit WAV of silence.
std::filesystem::path WriteWav(const std::string& name, float seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t data = samples * 2;
    const auto u32 = [](std::ofstream& o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            o.put(static_cast<char>((v >> (8 * i)) & 255));
    };
    const auto u16 = [](std::ofstream& o, std::uint16_t v) {
        o.put(static_cast<char>(v & 255));
        o.put(static_cast<char>(v >> 8));
    };
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    u32(o, 36 + data);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, rate);
    u32(o, rate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, data);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(o, 0);
    return path;
}

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No sound card here: the dummy driver (ff_test's environment loses the second
        // variable of its list, so it is set here as well).
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        mixer = MixerAudio::Open(error);
        ASSERT_TRUE(mixer) << error;
    }
    std::unique_ptr<MixerAudio> mixer;
};

TEST_F(MixerAudioTest, APreloadedClipIsDecodedOnceAndOneNotThereYetIsLeftForItsPlay) {
    const auto music = AudioClip::FromFile("Sounds/Music", WriteWav("ff_track.wav", 0.05f));
    mixer->Preload(*music);
    EXPECT_EQ(mixer->decodedCount(), 1);
    EXPECT_EQ(mixer->voiceCount(), 0);
    EXPECT_NE(mixer->Play(1, *music, true, 1.0f), 0u);
    EXPECT_EQ(mixer->decodedCount(), 1);

    const auto file = std::filesystem::temp_directory_path() / "ff_late_track.wav";
    std::filesystem::remove(file);
    const auto late = AudioClip::FromFile("Sounds/Late", file);
    mixer->Preload(*late);
    EXPECT_EQ(mixer->decodedCount(), 1);
    WriteWav("ff_late_track.wav", 0.05f);  // it arrives
    EXPECT_NE(mixer->Play(1, *late, false, 1.0f), 0u);
}

TEST_F(MixerAudioTest, OneShotsOverlapLoopsKeepPlayingAndStopEndsOneVoice) {
    const auto shortClip = AudioClip::FromFile("Sounds/Blip", WriteWav("ff_blip.wav", 0.05f));
    const auto music = AudioClip::FromFile("Sounds/Music", WriteWav("ff_music.wav", 0.05f));
    const VoiceHandle a = mixer->Play(1, *shortClip, false, 1.0f);
    const VoiceHandle b = mixer->Play(1, *shortClip, false, 0.5f);
    const VoiceHandle loop = mixer->Play(2, *music, true, 0.8f);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    mixer->Pause(loop);
    EXPECT_TRUE(mixer->IsPlaying(loop)) << "a paused voice still counts as playing";
    mixer->Resume(loop);

    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    mixer->Update(0.4f);
    EXPECT_FALSE(mixer->IsPlaying(b)) << "a one-shot ends with its clip";
    EXPECT_TRUE(mixer->IsPlaying(loop));
    EXPECT_EQ(mixer->voiceCount(), 1);
    mixer->SetVolume(a, 0.3f);  // finished handles are ignored
    mixer->Stop(loop);
    EXPECT_FALSE(mixer->IsPlaying(loop));
}

TEST_F(MixerAudioTest, AClipThatDoesNotDecodePlaysNothing) {
    const auto path = std::filesystem::temp_directory_path() / "ff_broken.wav";
    std::ofstream(path) << "not a sound";
    const auto clip = AudioClip::FromFile("Sounds/Broken", path);
    EXPECT_EQ(mixer->Play(1, *clip, false, 1.0f), 0u);
    EXPECT_EQ(mixer->Play(1, AudioClip{}, false, 1.0f), 0u);
}

}  // namespace
}  // namespace engine

// The game's own sound files as the mixer decodes them: every one decodes, its length read
// from the file matches the decoded sound, and every music track has no seam where it wraps.

#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudio.h"

namespace engine {
namespace {

class ShippedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        mixer = MixerAudio::Open(error);
        ASSERT_TRUE(mixer) << error;
        int frequency = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        rate = frequency;
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    // The first channel of a file as the mixer plays it.
    std::vector<float> Decode(const std::filesystem::path& file) const {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        std::vector<float> out;
        if (!chunk) {
            return out;
        }
        const std::size_t frames = chunk->alen / (2u * static_cast<unsigned>(channels));
        std::vector<std::int16_t> pcm(chunk->alen / 2);
        std::memcpy(pcm.data(), chunk->abuf, pcm.size() * 2);
        for (std::size_t i = 0; i < frames; ++i) {
            out.push_back(pcm[i * static_cast<std::size_t>(channels)] / 32768.0f);
        }
        Mix_FreeChunk(chunk);
        return out;
    }
    static std::vector<std::filesystem::path> Sounds() {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(FF_ASSETS_DIR "/Sounds")) {
            files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    std::unique_ptr<MixerAudio> mixer;
    int channels = 0;
    int rate = 0;
};

TEST_F(ShippedSoundsTest, EverySoundDecodesToTheLengthItsFileGives) {
    const auto files = Sounds();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const auto clip = AudioClip::FromFile(file.stem().string(), file);
        const std::vector<float> samples = Decode(file);
        ASSERT_FALSE(samples.empty());
        EXPECT_NEAR(clip->length, static_cast<double>(samples.size()) / rate, 0.01);
    }
}

TEST_F(ShippedSoundsTest, AllTheSoundsTogetherFitInTwoAndAHalfMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& file : Sounds()) {
        bytes += std::filesystem::file_size(file);
    }
    EXPECT_LE(bytes, 2'500'000u);
}

TEST_F(ShippedSoundsTest, EveryMusicTrackLastsAMinuteToTwoAndWrapsWithoutASeam) {
    int tracks = 0;
    for (const auto& file : Sounds()) {
        if (file.filename().string().rfind("Music", 0) != 0) {
            continue;
        }
        SCOPED_TRACE(file.filename().string());
        ++tracks;
        const std::vector<float> x = Decode(file);
        ASSERT_GE(x.size(), static_cast<std::size_t>(rate) * 60);
        EXPECT_LE(x.size(), static_cast<std::size_t>(rate) * 120);
        // Across the wrap the wave steps no further than it does from sample to sample in the
        // 20 ms on either side (a loop cut anywhere else in the music fails this), and the
        // sound carries on through it instead of fading out and in.
        const std::size_t near = static_cast<std::size_t>(rate) / 50;
        float nearStep = 0.0f;
        for (std::size_t i = 1; i < near; ++i) {
            nearStep = std::max({nearStep, std::abs(x[i] - x[i - 1]),
                                 std::abs(x[x.size() - i] - x[x.size() - i - 1])});
        }
        EXPECT_LE(std::abs(x.front() - x.back()), nearStep)
            << "last " << x.back() << ", first " << x.front();

        const std::size_t window = static_cast<std::size_t>(rate) / 20;
        double sum = 0.0;
        for (std::size_t i = x.size() - window; i < x.size(); ++i) {
            sum += static_cast<double>(x[i]) * x[i];
        }
        EXPECT_GT(std::sqrt(sum / window), 1e-2) << "the loop must not wrap through silence";
    }
    EXPECT_GE(tracks, 2) << "a day and a night track";
}

}  // namespace
}  // namespace engine

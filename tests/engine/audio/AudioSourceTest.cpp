#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/World.h"
#include "engine/data/LateFiles.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

using Op = SilentAudio::Op;

std::shared_ptr<const AudioClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { AudioBackend::SetCurrent(&audio); }
    ~AudioSourceTest() override { AudioBackend::SetCurrent(nullptr); }

    AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip, bool playOnAwake) {
        GameObject& go = world.CreateGameObject("Audio");
        go.SetActive(false);
        auto& source = go.AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.playOnAwake = playOnAwake;
        go.SetActive(true);
        return source;
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) {
            world.Step(1.0f / 60.0f);
        }
    }

    SilentAudio audio;
    World world;
};

TEST_F(AudioSourceTest, RecordsPlayOneShotAndStop) {
    AudioSource& source = MakeSource(Clip("Music", 0), false);
    source.loop = true;
    source.volume(0.8f);
    source.Play();
    source.PlayOneShot(Clip("Hit", 0.5f), 0.5f);
    source.Stop();
    const auto& calls = audio.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, Op::Play);
    EXPECT_EQ(calls[0].clip, "Music");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.8f);
    EXPECT_EQ(calls[1].op, Op::Play);
    EXPECT_EQ(calls[1].clip, "Hit");
    EXPECT_FALSE(calls[1].loop);
    EXPECT_FLOAT_EQ(calls[1].volume, 0.4f);
    EXPECT_EQ(calls[2].op, Op::Stop);
    EXPECT_EQ(calls[3].op, Op::Stop);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.voiceCount(), 0);
}

TEST_F(AudioSourceTest, MuteAndVolumeReachEveryVoice) {
    AudioSource& source = MakeSource(Clip("Music", 0), true);
    ASSERT_TRUE(source.isPlaying());  // play on awake
    source.PlayOneShot(Clip("Hit", 5), 0.5f);
    const VoiceHandle music = audio.calls()[0].voice;
    const VoiceHandle hit = audio.calls()[1].voice;
    source.mute(true);
    EXPECT_EQ(audio.VolumeOf(music), 0.0f);
    EXPECT_EQ(audio.VolumeOf(hit), 0.0f);
    source.PlayOneShot(Clip("Hit", 5), 1.0f);
    EXPECT_EQ(audio.calls().back().volume, 0.0f);  // muted from the start
    source.mute(false);
    source.volume(0.5f);
    EXPECT_FLOAT_EQ(audio.VolumeOf(music), 0.5f);
    EXPECT_FLOAT_EQ(audio.VolumeOf(hit), 0.25f);
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLength) {
    AudioSource& source = MakeSource(Clip("Jingle", 1.0f), false);
    source.Play();
    Run(0.9f);
    EXPECT_TRUE(source.isPlaying());
    Run(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    Run(3.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, DeactivationStopsAndInactiveSourcesStaySilent) {
    AudioSource& source = MakeSource(Clip("Music", 0), true);
    source.gameObject().SetActive(false);
    EXPECT_EQ(audio.calls().back().op, Op::Stop);
    EXPECT_EQ(audio.voiceCount(), 0);
    audio.ClearCalls();
    source.Play();
    source.PlayOneShot(Clip("Hit", 1));
    EXPECT_TRUE(audio.calls().empty());
    source.gameObject().SetActive(true);  // plays on awake again
    EXPECT_TRUE(source.isPlaying());
    world.Destroy(&source.gameObject());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(audio.voiceCount(), 0);
}

// A main clip whose file comes late (the browser's music): what was asked of the source before
// the file arrived decides what happens when it does.
TEST_F(AudioSourceTest, AMainClipWhoseFileIsLateStartsWhenItArrives) {
    struct Case {
        const char* what;
        void (*before)(AudioSource&);
        bool plays;
        bool paused;
    };
    const Case cases[] = {
        {"played", [](AudioSource& s) { s.Play(); }, true, false},
        {"played twice", [](AudioSource& s) { s.Play(), s.Play(); }, true, false},
        {"played, then stopped", [](AudioSource& s) { s.Play(), s.Stop(); }, false, false},
        {"played, then paused", [](AudioSource& s) { s.Play(), s.Pause(); }, true, true},
        {"paused, then unpaused", [](AudioSource& s) { s.Play(), s.Pause(), s.UnPause(); }, true,
         false},
        {"played, then deactivated",
         [](AudioSource& s) { s.Play(), s.gameObject().SetActive(false); }, false, false},
        {"never played", [](AudioSource&) {}, false, false},
        {"played as a one-shot", [](AudioSource& s) { s.PlayOneShot(s.clip); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LateFiles::Expect("Sounds/Late.ogg");
        auto clip = std::make_shared<AudioClip>();
        clip->name = "Sounds/Late";
        clip->file = Resources::Root() / "Sounds/Late.ogg";
        AudioSource& source = MakeSource(clip, false);
        source.loop = true;
        int started = 0;
        source.OnClipStarted.Subscribe([&](const AudioClip&) { ++started; });
        audio.ClearCalls();
        c.before(source);
        EXPECT_EQ(audio.voiceCount(), 0) << "nothing sounds before the file is there";
        LateFiles::Arrived("Sounds/Other.ogg");
        EXPECT_EQ(audio.voiceCount(), 0) << "another file";
        LateFiles::Arrived("Sounds/Late.ogg");
        EXPECT_EQ(audio.voiceCount(), c.plays ? 1 : 0);
        EXPECT_EQ(started, c.plays ? 1 : 0);
        EXPECT_EQ(source.isPlaying(), c.plays);
        const bool paused = !audio.calls().empty() && audio.calls().back().op == Op::Pause;
        EXPECT_EQ(paused, c.paused);
        world.Destroy(&source.gameObject());
        world.Step(1.0f / 60.0f);
        LateFiles::Clear();
    }
}

TEST(WavLengthTest, ReadsTheDataChunkAgainstTheByteRate) {
    // 44-byte header of 16-bit mono at 8000 Hz (16000 bytes/s) and 8000 bytes of data: 0.5 s.
    std::string wav = "RIFF" + std::string(4, '\0') + "WAVEfmt ";
    const unsigned char fmt[] = {16, 0, 0,    0,    1, 0, 1, 0, 0x40, 0x1f,
                                 0,  0, 0x80, 0x3e, 0, 0, 2, 0, 16,   0};
    wav.append(reinterpret_cast<const char*>(fmt), sizeof fmt);
    const unsigned char data[] = {'d', 'a', 't', 'a', 0x40, 0x1f, 0, 0};
    wav.append(reinterpret_cast<const char*>(data), sizeof data);
    wav.append(8000, '\0');
    EXPECT_FLOAT_EQ(WavLength(wav), 0.5f);
    EXPECT_FLOAT_EQ(WavLength(wav.substr(0, wav.size() - 4000)), 0.25f);  // truncated
    EXPECT_FLOAT_EQ(WavLength("OggS...."), 0.0f);
}

// An Ogg page header: capture pattern, version, flags, sample position, then filler up to the
// segment count (one segment of `segment` bytes).
std::string OggPage(std::uint64_t granule, unsigned char flags = 0, unsigned char segment = 30,
                    unsigned char version = 0) {
    std::string page = "OggS";
    page += static_cast<char>(version);
    page += static_cast<char>(flags);
    for (int i = 0; i < 8; ++i) {
        page += static_cast<char>((granule >> (8 * i)) & 255);
    }
    page.append(12, '\0');  // serial, sequence, checksum
    page += '\x01';
    page += static_cast<char>(segment);
    return page;
}

std::string VorbisIdentification(std::uint32_t rate) {
    std::string packet = "\x01vorbis";
    packet.append(4, '\0');  // version
    packet += '\x01';        // channels
    for (int i = 0; i < 4; ++i) {
        packet += static_cast<char>((rate >> (8 * i)) & 255);
    }
    packet.resize(30, '\0');
    return packet;
}

TEST(OggVorbisLengthTest, ReadsTheLastPagesSamplePositionAgainstTheRate) {
    const std::string head = OggPage(0, 2) + VorbisIdentification(44100);
    const std::string audio(200, '\x55');
    const struct {
        const char* what;
        std::string bytes;
        float seconds;
    } cases[] = {
        {"whole stream", head + OggPage(11025) + audio + OggPage(22050, 4) + audio, 0.5f},
        {"cut inside its last page", head + OggPage(11025) + audio, 0.25f},
        {"a last page that ends no packet", head + OggPage(11025) + audio + OggPage(~0ull), 0.25f},
        {"capture pattern inside audio", head + OggPage(22050, 4) + "OggS\x07" + audio, 0.5f},
        {"no identification packet", OggPage(0, 2) + std::string(30, '\0') + OggPage(22050), 0.0f},
        {"rate zero", OggPage(0, 2) + VorbisIdentification(0) + OggPage(22050), 0.0f},
        {"not Ogg", "RIFF" + std::string(60, '\0'), 0.0f},
        {"empty", "", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(OggVorbisLength(c.bytes), c.seconds) << c.what;
    }
}

}  // namespace
}  // namespace engine

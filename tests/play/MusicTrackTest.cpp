// The music of the levels on the real game scene: each round's track is the one that plays and
// is traced, none with the music off (the switch then starts the round's own), going on into a
// round with another track fades the playing one out before the new one comes in, and a track
// still on its way starts when it arrives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/LevelManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Time.h"
#include "engine/data/LateFiles.h"
#include "tests/play/GameFixture.h"

namespace {

using Clips = std::vector<std::string>;

class MusicTrackTest : public GameFixture {
protected:
    void TearDown() override { engine::LateFiles::Clear(); }
    engine::SilentAudio& audio() {
        return dynamic_cast<engine::SilentAudio&>(engine::AudioBackend::Current());
    }
    LevelManager& levels() { return *world->FindObjectOfType<LevelManager>(); }
    AudioManager& manager() { return *world->FindObjectOfType<AudioManager>(); }
    // The tracks the trace says started, in order.
    Clips Traced() const {
        Clips clips;
        for (const TraceLine& line : Events("MusicStarted")) {
            const auto from = line.fields.find("Sounds/");
            clips.push_back(line.fields.substr(from, line.fields.find('"', from) - from));
        }
        return clips;
    }
    // Every looping voice started, in order.
    Clips Started() {
        Clips clips;
        for (const auto& call : audio().calls()) {
            if (call.op == engine::SilentAudio::Op::Play && call.loop) {
                clips.push_back(call.clip);
            }
        }
        return clips;
    }
    // The looping voices still playing; each with its volume.
    Clips Playing(float* volume = nullptr) {
        Clips clips;
        for (const auto& call : audio().calls()) {
            if (call.op == engine::SilentAudio::Op::Play && call.loop &&
                audio().IsPlaying(call.voice)) {
                clips.push_back(call.clip);
                if (volume) {
                    *volume = audio().VolumeOf(call.voice);
                }
            }
        }
        return clips;
    }
    void Win() {
        Press();  // starts the level
        Release();
        Step(2);
        Key("c");
        Run(0.5);
    }
};

TEST_F(MusicTrackTest, EachLevelPlaysItsRoundsTrackAndNoneWithTheMusicOff) {
    const struct {
        int level;
        int music;
        const char* track;
    } cases[] = {
        {1, 1, "Sounds/Music"},       {15, 1, "Sounds/Music"}, {16, 1, "Sounds/MusicNight"},
        {26, 1, "Sounds/MusicNight"}, {1, 0, "Sounds/Music"},  {16, 0, "Sounds/MusicNight"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " with music " + std::to_string(c.music));
        prefs.SetInt("MusicEnabled", c.music);
        audio().ClearCalls();
        StartGame(c.level);
        Step(2);
        if (c.music) {
            EXPECT_EQ(Playing(), Clips{c.track});
            ASSERT_FALSE(Traced().empty());
            EXPECT_EQ(Traced().back(), c.track);
        } else {
            EXPECT_EQ(Started(), Clips{});
            manager().IsMusicEnabled(true);  // the settings' switch starts the round's track
            Step();
            EXPECT_EQ(Started(), Clips{c.track});
            EXPECT_EQ(Playing(), Clips{c.track});
        }
        world.reset();
        trace.clear();
    }
}

TEST_F(MusicTrackTest, GoingOnIntoTheNightFadesTheDayTrackOutAndTheSameTrackCarriesOn) {
    prefs.SetInt("MusicEnabled", 1);
    StartGame(15);
    Step();
    float full = 0.0f;
    ASSERT_EQ(Playing(&full), Clips{"Sounds/Music"});
    Win();
    levels().ContinueToNextLevel();
    Step(15);
    float volume = 0.0f;
    EXPECT_EQ(Playing(&volume), Clips{"Sounds/Music"});  // fading, not cut
    EXPECT_GT(volume, 0.0f);
    EXPECT_LT(volume, full);

    // Time stopped (an ad) leaves the volume to whoever stopped it.
    engine::Time::timeScale(0.0f);
    manager().musicAudioSource->volume(0.0f);
    Run(1.5);
    EXPECT_EQ(Playing(), Clips{"Sounds/Music"});
    EXPECT_EQ(manager().musicAudioSource->volume(), 0.0f);
    manager().musicAudioSource->volume(volume);
    engine::Time::timeScale(1.0f);
    const double resumed = now();
    Step();
    EXPECT_EQ(Playing(), Clips{"Sounds/Music"});  // the fade goes on from where it stopped

    Run(1.5);
    EXPECT_EQ(Playing(&volume), Clips{"Sounds/MusicNight"});
    EXPECT_FLOAT_EQ(volume, full);
    EXPECT_EQ(Started(), (Clips{"Sounds/Music", "Sounds/MusicNight"}));
    EXPECT_EQ(Traced(), (Clips{"Sounds/Music", "Sounds/MusicNight"}));
    EXPECT_GT(Events("MusicStarted").back().t, resumed);

    // Level 17 is in the same round: the night track plays on, not from its start.
    Key("c");
    Run(0.5);
    levels().ContinueToNextLevel();
    levels().RetryCurrentLevel();
    Run(1.5);
    EXPECT_EQ(Playing(), Clips{"Sounds/MusicNight"});
    EXPECT_EQ(Started(), (Clips{"Sounds/Music", "Sounds/MusicNight"}));
    EXPECT_EQ(Traced(), (Clips{"Sounds/Music", "Sounds/MusicNight"}));
}

TEST_F(MusicTrackTest, MusicSwitchedOffDuringTheFadeComesBackAsTheNewTrack) {
    prefs.SetInt("MusicEnabled", 1);
    StartGame(15);
    Step();
    float full = 0.0f;
    Playing(&full);
    Win();
    levels().ContinueToNextLevel();
    Step(15);
    manager().IsMusicEnabled(false);
    Run(1.5);
    EXPECT_EQ(Playing(), Clips{});
    manager().IsMusicEnabled(true);
    Step();
    float volume = 0.0f;
    EXPECT_EQ(Playing(&volume), Clips{"Sounds/MusicNight"});
    EXPECT_FLOAT_EQ(volume, full);  // none of the fade left on it
}

TEST_F(MusicTrackTest, ATrackStillOnItsWayStartsWhenItArrivesNotTheSceneTrackBeforeIt) {
    prefs.SetInt("MusicEnabled", 1);
    engine::LateFiles::Expect("Sounds/Music.ogg");
    engine::LateFiles::Expect("Sounds/MusicNight.ogg");
    StartGame(16);
    Run(0.5);
    engine::LateFiles::Arrived("Sounds/Music.ogg");
    Run(0.5);
    EXPECT_EQ(Started(), Clips{});
    engine::LateFiles::Arrived("Sounds/MusicNight.ogg");
    Step();
    EXPECT_EQ(Playing(), Clips{"Sounds/MusicNight"});
}

}  // namespace

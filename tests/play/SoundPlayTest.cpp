// Whole levels played by the bot with the effects switch on and off: each mini-game's effects
// are traced at their moments, and none at all while the switch is off.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot/AutoPlayer.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudio.h"
#include "engine/data/LateFiles.h"
#include "tests/play/GameFixture.h"

namespace {

class SoundPlayTest : public GameFixture {
protected:
    // Plays one area of `level` to its result with the bot.
    void PlayLevel(int level) {
        StartGame(level);
        auto made = std::make_unique<AutoPlayer>(*world, [this] { return std::optional(now()); });
        AutoPlayer* bot = made.get();
        world->System<engine::Input>().AddSource(std::move(made));
        const double until = now() + 60.0;
        while (now() < until && (bot->records().empty() || bot->records().front().finished < 0)) {
            Step();
        }
        Run(0.5);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const TraceLine& line : Events("SoundPlayed")) {
            const auto from = line.fields.find("Sounds/");
            const auto to = line.fields.find('"', from);
            clips.push_back(line.fields.substr(from, to - from));
        }
        return clips;
    }
    // The first time `clip` was played, -1 when it never was.
    double FirstPlayed(const std::string& clip) const {
        for (const TraceLine& line : Events("SoundPlayed")) {
            if (line.fields.find("\"" + clip + "\"") != std::string::npos) {
                return line.t;
            }
        }
        return -1.0;
    }
    std::string Summary() const {
        std::ostringstream out;
        for (const TraceLine& line : Events("SoundPlayed")) {
            out << line.t << " " << line.fields << "\n";
        }
        return out.str();
    }
};

struct LevelSounds {
    int level;
    std::vector<std::string> clips;  // each played at least once
    std::string cue;                 // one of them, played within a frame or two of...
    const char* moment;              // ...the first trace event of its moment
};

const LevelSounds kLevels[] = {
    {1,
     {"Sounds/DrillWhirr1", "Sounds/DrillWhirr2", "Sounds/BreakthroughSplash"},
     "Sounds/BreakthroughSplash",
     "DrillSuccesfull"},
    {2,
     {"Sounds/RingChime", "Sounds/CatchSplash", "Sounds/FishFlop"},
     "Sounds/RingChime",
     "FishingCircleGreen"},
    {3,
     {"Sounds/LighterClick", "Sounds/Flame", "Sounds/IceSizzle", "Sounds/Drip"},
     "Sounds/Drip",
     "IceHeated"},
    {4,
     {"Sounds/SawStroke", "Sounds/Scrub", "Sounds/BlockThud"},
     "Sounds/BlockThud",
     "IgloStonePlaced"},
    {5,
     {"Sounds/BearGrowl", "Sounds/CageRattle", "Sounds/CageDrop", "Sounds/KnifeCut"},
     "Sounds/BearGrowl",
     "BearAvailabilityChanged"},
};

TEST_F(SoundPlayTest, EachMiniGamePlaysItsEffectsAtTheirMomentsWithTheSwitchOn) {
    for (const LevelSounds& expected : kLevels) {
        SCOPED_TRACE(expected.level);
        trace.clear();
        prefs.SetInt("SfxEnabled", 1);
        PlayLevel(expected.level);
        const std::vector<std::string> played = Played();
        const std::set<std::string> distinct(played.begin(), played.end());
        for (const std::string& clip : expected.clips) {
            EXPECT_TRUE(distinct.count(clip)) << clip << " never played:\n" << Summary();
        }
        const TraceLine* moment = First(expected.moment);
        ASSERT_NE(moment, nullptr);
        EXPECT_NEAR(FirstPlayed(expected.cue), moment->t, 2.5 * kDt) << Summary();
        // The win sting is music: no effect trace for it, and the clicks are the interface's.
        EXPECT_FALSE(distinct.count("Sounds/WinSting"));
    }
}

TEST_F(SoundPlayTest, TheDrillWhirrClimbsWithTheDrillsSpeed) {
    prefs.SetInt("SfxEnabled", 1);
    StartGame(1);
    Run(0.5);
    Press();  // starts the level
    Release();
    Run(0.5);
    Press();
    Run(3.5);  // the speed climbs 0.25 a second while held
    Release();
    std::vector<std::string> whirrs;
    for (const std::string& clip : Played()) {
        if (clip.rfind("Sounds/DrillWhirr", 0) == 0) {
            whirrs.push_back(clip);
        }
    }
    ASSERT_GE(whirrs.size(), 4u) << Summary();
    EXPECT_TRUE(std::is_sorted(whirrs.begin(), whirrs.end())) << Summary();
    EXPECT_EQ(whirrs.front(), "Sounds/DrillWhirr1");
    EXPECT_EQ(whirrs.back(), "Sounds/DrillWhirr4");
    EXPECT_GT(FirstPlayed("Sounds/IceCreak"), 0.0) << "over speed, the cracks creak\n" << Summary();

    Press();  // and on, until the sheet gives way
    Run(8.0);
    const TraceLine* shattered = First("IceShattered");
    ASSERT_NE(shattered, nullptr);
    EXPECT_NEAR(FirstPlayed("Sounds/IceShatter"), shattered->t, 2.5 * kDt) << Summary();
    EXPECT_LT(FirstPlayed("Sounds/BreakthroughSplash"), 0.0);
}

TEST_F(SoundPlayTest, ACageLetGoTooSoonCrashesOnTheBearWhichRoarsAndStrikes) {
    prefs.SetInt("SfxEnabled", 1);
    StartGame(5);
    Run(0.5);
    Press();  // starts the level
    Release();
    Run(1.8);  // the bear is on its way, not yet under the cage
    Press();
    Release();
    Run(4.0);
    const TraceLine* fell = First("CageCollidedGround");
    const TraceLine* attacked = First("BearAttacked");
    ASSERT_NE(fell, nullptr) << Summary();
    ASSERT_NE(attacked, nullptr) << Summary();
    EXPECT_NEAR(FirstPlayed("Sounds/CageDrop"), fell->t, 2.5 * kDt) << Summary();
    EXPECT_NEAR(FirstPlayed("Sounds/BearRoar"), fell->t, 2.5 * kDt) << Summary();
    EXPECT_NEAR(FirstPlayed("Sounds/ClawSwipe"), attacked->t, 2.5 * kDt) << Summary();
}

TEST_F(SoundPlayTest, TheEndingsStingIsMusicAndFollowsTheMusicSwitch) {
    auto* audio = dynamic_cast<engine::SilentAudio*>(&engine::AudioBackend::Current());
    ASSERT_NE(audio, nullptr);
    const struct {
        int music;
        const char* key;
        const char* sting;
        bool played;
    } cases[] = {{1, "c", "Sounds/WinSting", true},
                 {1, "f", "Sounds/LoseSting", true},
                 {0, "c", "Sounds/WinSting", false},
                 {0, "f", "Sounds/LoseSting", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " with music " + std::to_string(c.music));
        prefs.SetInt("MusicEnabled", c.music);
        StartGame(1);
        Run(0.5);
        Press();  // starts the level
        Release();
        Run(0.5);
        audio->ClearCalls();
        Key(c.key);
        Run(0.5);
        const auto& calls = audio->calls();
        const bool played = std::any_of(calls.begin(), calls.end(), [&](const auto& call) {
            return call.op == engine::SilentAudio::Op::Play && call.clip == c.sting;
        });
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(Count("SoundPlayed"), 0) << "the effects switch is off";
    }
}

// The stored switch starts the music with the game; a music file that comes late (the browser
// fetches it after the first frame) starts the music when it arrives, once.
TEST_F(SoundPlayTest, TheTraceSaysWhenTheMusicStarts) {
    const struct {
        int music;
        bool late;
        int before;  // MusicStarted lines before the file arrives
    } cases[] = {{1, false, 1}, {0, false, 0}, {1, true, 0}, {0, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("music " + std::to_string(c.music) + (c.late ? ", late" : ""));
        prefs.SetInt("MusicEnabled", c.music);
        if (c.late) {
            engine::LateFiles::Expect("Sounds/Music.ogg");
        }
        trace.clear();
        StartGame(1);
        Run(1.0);
        EXPECT_EQ(Count("MusicStarted"), c.before);
        engine::LateFiles::Arrived("Sounds/Music.ogg");
        Run(0.1);
        EXPECT_EQ(Count("MusicStarted"), c.music);
        engine::LateFiles::Clear();
    }
}

TEST_F(SoundPlayTest, NothingPlaysWithTheSwitchOff) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        trace.clear();
        PlayLevel(level);
        ASSERT_NE(First("LevelFinished"), nullptr);
        EXPECT_EQ(Count("SoundPlayed"), 0) << Summary();
    }
}

}  // namespace

// The player bot on the real levels: it wins each area on its own, within the length a level
// should have, plays five in a row through the finish panel's Next, and wins the hardest round
// with a person's reaction time.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Behaviours/FaceCleaningSurvivor/PlayerFace.h"
#include "app/bot/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/play/GameFixture.h"

namespace {

class AutoPlayerTest : public GameFixture {
protected:
    void StartBot(int level) {
        StartGame(level);
        auto made = std::make_unique<AutoPlayer>(*world, [this] { return std::optional(now()); });
        bot = made.get();
        world->System<engine::Input>().AddSource(std::move(made));
    }
    // Plays until `rounds` areas have shown their result, for at most `seconds`.
    void PlayRounds(std::size_t rounds, double seconds) {
        while (now() < seconds && Finished() < rounds) {
            Step();
        }
    }
    std::size_t Finished() const {
        std::size_t done = 0;
        for (const AutoPlayRecord& r : bot->records()) {
            done += r.finished >= 0.0 ? 1 : 0;
        }
        return done;
    }
    std::string Report() const {
        std::ostringstream out;
        bot->Report(out);
        return out.str();
    }

    AutoPlayer* bot = nullptr;
};

constexpr const char* kGames[] = {"drilling", "fishing", "face", "igloo", "bear"};
// A level lasts 8 to 45 s from the first press to the result.
constexpr double kShortest = 8.0;
constexpr double kLongest = 45.0;

TEST_F(AutoPlayerTest, WinsEachAreaOnItsOwnInTheLengthOfALevel) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        StartBot(level);
        PlayRounds(1, now() + 60.0);
        ASSERT_EQ(bot->records().size(), 1u) << Report();
        const AutoPlayRecord& r = bot->records().front();
        EXPECT_EQ(r.game, kGames[level - 1]);
        EXPECT_TRUE(r.won) << Report();
        EXPECT_GE(r.Length(), kShortest) << Report();
        EXPECT_LE(r.Length(), kLongest) << Report();
        if (r.slack) {
            EXPECT_GT(*r.slack, 0.0) << Report();
        }
        EXPECT_EQ(Count("LevelFinished"), 1);
        world.reset();
        trace.clear();
        prefs.DeleteKey("CurrentLevelId");
    }
}

// The bear: one press, a prepared player's reaction after the outline is drawn green, which
// leaves nearly all of the bear's wait; the margin is counted from the bear's arrival.
TEST_F(AutoPlayerTest, DropsTheCageAReactionAfterTheBearArrives) {
    StartBot(5);
    PlayRounds(1, now() + 60.0);
    const TraceLine* arrived = First("BearAvailabilityChanged");
    ASSERT_NE(arrived, nullptr);
    const auto presses = Events("PressPerformed");
    ASSERT_GE(presses.size(), 2u);  // the level's start, then the cage
    const double reaction = presses[1].t - arrived->t;
    EXPECT_GE(reaction, 0.2);
    EXPECT_LT(reaction, 0.25);
    ASSERT_TRUE(bot->records().at(0).slack);
    EXPECT_NEAR(*bot->records()[0].slack, 3.0 - reaction, 2e-3) << Report();
}

// Pieces of ice of no size show nothing and the flame cannot touch them (the face has two);
// the bot must not rest its finger on one. Here about every other piece is one, as many as may
// stay, so the bot has to melt every piece that shows.
TEST_F(AutoPlayerTest, ThawsTheFaceLeavingAlonePiecesThatShowNothing) {
    StartBot(3);
    const PlayerFace* face = nullptr;
    while (!face && now() < 5.0) {
        Step();
        face = world->FindObjectOfType<PlayerFace>();
    }
    ASSERT_NE(face, nullptr);
    const auto hidden = [&] {
        int count = 0;
        for (const auto& ice : face->ices()) {
            count += ice->transform().localScale().x > 0.0f ? 0 : 1;
        }
        return count;
    };
    ASSERT_GT(hidden(), 0);
    for (std::size_t i = 1; i < face->ices().size() && hidden() < PlayerFace::kCleanCount; i += 2) {
        face->ices()[i]->transform().localScale(glm::vec3(0.0f));
    }
    ASSERT_EQ(hidden(), PlayerFace::kCleanCount);
    PlayRounds(1, now() + 60.0);
    ASSERT_EQ(bot->records().size(), 1u) << Report();
    EXPECT_TRUE(bot->records()[0].won) << Report();
}

TEST_F(AutoPlayerTest, WinsFiveInARowThroughNext) {
    StartBot(1);
    PlayRounds(5, 5 * 60.0);
    ASSERT_EQ(bot->records().size(), 5u) << Report();
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bot->records()[i].game, kGames[i]);
        EXPECT_TRUE(bot->records()[i].won) << Report();
    }
    EXPECT_EQ(Count("LevelStarted"), 5);
    EXPECT_EQ(Count("LevelRestarted"), 0);
    Run(1.0);  // Next after the fifth: the level goes round to the first area again
    EXPECT_EQ(prefs.GetInt("CurrentLevelId"), 6);
}

// One level of each later round, each a different mini-game, tuned harder than the first round.
TEST_F(AutoPlayerTest, WinsALevelOfEveryLaterRoundInTheLengthOfALevel) {
    const struct {
        int level;
        const char* game;
    } cases[] = {{7, "fishing"}, {13, "face"}, {19, "igloo"}, {25, "bear"}, {26, "drilling"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        StartBot(c.level);
        PlayRounds(1, now() + 60.0);
        ASSERT_EQ(bot->records().size(), 1u) << Report();
        const AutoPlayRecord& r = bot->records().front();
        EXPECT_EQ(r.game, c.game);
        EXPECT_TRUE(r.won) << Report();
        EXPECT_GE(r.Length(), kShortest) << Report();
        EXPECT_LE(r.Length(), kLongest) << Report();
        EXPECT_NE(First("LevelLoaded")->fields.find("Levels/Level" + std::to_string(c.level)),
                  std::string::npos);
        world.reset();
        trace.clear();
    }
}

// A finger a quarter of a second late runs every climb over the band; the last round's crack
// tolerates less of it than the first's, and still enough.
TEST_F(AutoPlayerTest, DrillingLateLeavesLessOfTheCrackEachRound) {
    setenv("FROSTFINGER_BOT_REACTION", "0.25", 1);
    struct Unset {
        ~Unset() { unsetenv("FROSTFINGER_BOT_REACTION"); }
    } unset;
    std::vector<double> left;
    for (const int level : {1, 26}) {
        SCOPED_TRACE(level);
        StartBot(level);
        PlayRounds(1, now() + 60.0);
        ASSERT_EQ(bot->records().size(), 1u) << Report();
        const AutoPlayRecord& r = bot->records().front();
        EXPECT_TRUE(r.won) << Report();
        ASSERT_TRUE(r.slack) << Report();
        EXPECT_GT(*r.slack, 0.0) << Report();
        EXPECT_NE(r.margin.find("s over it"), std::string::npos) << Report();
        left.push_back(*r.slack);
        world.reset();
        trace.clear();
        prefs.DeleteKey("CurrentLevelId");
    }
    ASSERT_EQ(left.size(), 2u);
    EXPECT_LT(left[1], left[0] - 0.5);
}

// The last round is still fair: a finger that moves a quarter of a second after what the eye
// saw wins all of it, one level after another through Next.
TEST_F(AutoPlayerTest, WinsTheLastRoundReactingAQuarterSecondLate) {
    setenv("FROSTFINGER_BOT_REACTION", "0.25", 1);
    StartBot(26);
    unsetenv("FROSTFINGER_BOT_REACTION");
    PlayRounds(5, now() + 5 * 60.0);
    ASSERT_EQ(bot->records().size(), 5u) << Report();
    for (std::size_t i = 0; i < 5; ++i) {
        const AutoPlayRecord& r = bot->records()[i];
        EXPECT_EQ(r.game, kGames[i]);
        EXPECT_TRUE(r.won) << Report();
        EXPECT_GE(r.Length(), kShortest) << Report();
        EXPECT_LE(r.Length(), kLongest) << Report();
    }
    EXPECT_NE(Report().find("reacting 0.25 s"), std::string::npos) << Report();
}

}  // namespace

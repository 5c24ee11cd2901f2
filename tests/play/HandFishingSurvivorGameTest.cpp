// Hand fishing on the real Level1 (area 1, level 2), driven at 1/60 s. The green window is
// learnt from the trace: a hold from its middle catches the fish, an early release or a press
// on red scares every fish away; untouched, the fish swim their laps.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "Scripts/Behaviours/HandFishingSurvivor/FishBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/FishingCircleBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/FishingHandBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/play/GameFixture.h"

namespace {

constexpr double kTwoFrames = 2.0 / 60.0 + 1e-6;
constexpr double kHold = 1.5;

struct Window {
    double from;
    double to;
};

class HandFishingSurvivorGameTest : public GameFixture {
protected:
    // Loads level 2, starts it with a press of its own and lets the fishing game take over.
    void StartFishing() {
        StartGame(2);
        Step();
        Press();
        Release();
        Step(2);
        ASSERT_NE(game(), nullptr);
        ASSERT_TRUE(game()->isInitialized());
        // The press and release that started the level did not reach the game.
        ASSERT_EQ(Count("GameFinalized"), 0);
    }

    // Steps until the ring turns to `green`, for at most `seconds`; the time it did.
    std::optional<double> RunUntilRing(bool green, double seconds) {
        const std::string wanted = green ? "true" : "false";
        const std::size_t seen = Events("FishingCircleGreen").size();
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            const auto lines = Events("FishingCircleGreen");
            for (std::size_t k = seen; k < lines.size(); ++k) {
                if (lines[k].fields.find(wanted) != std::string::npos) {
                    return lines[k].t;
                }
            }
            Step();
        }
        return std::nullopt;
    }

    // One whole green window, as the trace shows it.
    Window LearnWindow() {
        const std::optional<double> from = RunUntilRing(true, 10.0);
        EXPECT_TRUE(from);
        const std::optional<double> to = RunUntilRing(false, 10.0);
        EXPECT_TRUE(to);
        return {from.value_or(0.0), to.value_or(0.0)};
    }

    // Presses in the middle of the next green window; the time of the press.
    double PressInTheMiddleOfTheNextGreen() {
        const Window learnt = LearnWindow();
        const std::optional<double> from = RunUntilRing(true, 10.0);
        EXPECT_TRUE(from);
        while (now() + 1e-9 < from.value_or(0.0) + (learnt.to - learnt.from) / 2) {
            Step();
        }
        EXPECT_TRUE(circle().IsGreen);
        const double pressed = now();
        Press();
        return pressed;
    }

    void ExpectEveryFishFledOnce() const {
        const auto fled = Events("FishFleeing");
        EXPECT_EQ(fled.size(), game()->fishBehaviours().size());
        std::map<std::string, int> byFish;
        for (const TraceLine& line : fled) {
            ++byFish[line.fields];
        }
        for (const auto& [fish, times] : byFish) {
            EXPECT_EQ(times, 1) << fish;
        }
        for (const auto& fish : game()->fishBehaviours()) {
            EXPECT_TRUE(fish->isFleeing()) << fish->gameObject().name();
        }
    }

    // Horizontal distance of every fish from the fishing area's centre.
    std::map<std::string, float> FishDistancesFromCentre() {
        const glm::vec3 centre = game()->transform().Find("FishingArea")->position();
        std::map<std::string, float> out;
        for (const auto& fish : game()->fishBehaviours()) {
            const glm::vec3 p = fish->transform().position();
            out[fish->gameObject().name()] = glm::length(glm::vec2(p.x - centre.x, p.z - centre.z));
        }
        return out;
    }

    HandFishingSurvivorGame* game() const {
        return world->FindObjectOfType<HandFishingSurvivorGame>();
    }
    FishingCircleBehaviour& circle() const { return *game()->fishingCircleBehaviour(); }
    FishingHandBehaviour& hand() const { return *game()->fishingHandBehaviour(); }
    FishBehaviour& fishToCatch() const { return *game()->fishToCatch(); }
    glm::vec3 Point(const std::string& name) const {
        return game()->transform().Find(name)->position();
    }
};

TEST_F(HandFishingSurvivorGameTest, HoldingFromTheMiddleOfTheGreenCatchesTheFish) {
    StartFishing();
    const double pressed = PressInTheMiddleOfTheNextGreen();
    ASSERT_EQ(Count("FishBaited"), 1);
    EXPECT_NEAR(First("FishBaited")->t, pressed, kTwoFrames);
    EXPECT_NE(First("FishBaited")->fields.find("FishToCatch"), std::string::npos);

    // The fish swims to the bait under the hand while the finger stays down.
    Run(kHold - 0.1);
    EXPECT_EQ(Count("GameFinalized"), 0);
    EXPECT_LT(glm::length(fishToCatch().transform().position() - Point("BaitPoint")), 0.12f);
    EXPECT_NEAR(game()->animationProcessValue(), 1.0f, 1e-6f);

    Run(0.3);  // 1.8 s in all
    const TraceLine* finalized = First("GameFinalized");
    ASSERT_NE(finalized, nullptr);
    EXPECT_NEAR(finalized->t - pressed, kHold, kTwoFrames);
    EXPECT_NEAR(LevelFinishedAt(true) - pressed, kHold, kTwoFrames);
    Release();  // harmless once the countdown is spent

    // The fish is in the hand and rises with it; no fish fled.
    Run(1.5);
    EXPECT_EQ(Count("GameFinalized"), 1);
    EXPECT_EQ(Count("LevelFinished"), 1);
    EXPECT_EQ(Count("FishFleeing"), 0);
    EXPECT_TRUE(fishToCatch().isFishRaisingWithHand());
    EXPECT_FALSE(fishToCatch().isFishToCatch());
    EXPECT_EQ(fishToCatch().path(), nullptr);
    EXPECT_EQ(fishToCatch().handTransform(), hand().BaitTransform());
    EXPECT_TRUE(hand().isRaising());
    EXPECT_GT(hand().transform().position().y, Point("HandIdle").y + 0.5f);  // shown off
    EXPECT_LT(glm::length(fishToCatch().transform().position() - Point("Hand/Grip")), 0.05f);
    // The ring is still updated: the fish is no longer on its loop, so it stays green.
    EXPECT_TRUE(circle().IsGreen);

    // Another press after the catch reports nothing and leaves the fish in the hand.
    Press();
    Release();
    Step(2);
    EXPECT_EQ(Count("LevelFinished"), 1);
    EXPECT_EQ(Count("FishBaited"), 1);
    EXPECT_TRUE(fishToCatch().isFishRaisingWithHand());
    Run(2.5);  // then up out of the view, the fish with it
    EXPECT_GT(hand().transform().position().y, Point("HandIdle").y + 2.0f);
    EXPECT_LT(glm::length(fishToCatch().transform().position() - Point("Hand/Grip")), 0.05f);
}

TEST_F(HandFishingSurvivorGameTest, ReleasingBeforeTheCountdownEndsScaresEveryFishAway) {
    StartFishing();
    PressInTheMiddleOfTheNextGreen();
    Run(1.0);
    const auto before = FishDistancesFromCentre();
    const double released = now();
    Release();
    const glm::vec3 frozenAt = hand().transform().position();
    const glm::quat frozenAs = hand().transform().rotation();

    const TraceLine* finalized = First("GameFinalized");
    ASSERT_NE(finalized, nullptr);
    EXPECT_NEAR(finalized->t, released, kTwoFrames);
    Step(2);
    EXPECT_NEAR(LevelFinishedAt(false) - released, 0.0, kTwoFrames);
    ExpectEveryFishFledOnce();
    EXPECT_TRUE(hand().isStopped());

    // The countdown that the release cut short never turns into a catch.
    Run(2.0);
    EXPECT_EQ(Count("GameFinalized"), 1);
    EXPECT_EQ(Count("LevelFinished"), 1);
    EXPECT_FALSE(fishToCatch().isFishRaisingWithHand());
    EXPECT_FALSE(hand().isRaising());
    EXPECT_EQ(hand().transform().position(), frozenAt);
    EXPECT_EQ(hand().transform().rotation(), frozenAs);
    // Every fish swims away from the centre; the fish to catch on its own flee heading.
    const auto after = FishDistancesFromCentre();
    for (const auto& [name, distance] : after) {
        EXPECT_GT(distance, before.at(name) + 1.0f) << name;
    }
    const engine::Transform* heading = game()->transform().Find("FleeHeading");
    EXPECT_NEAR(fishToCatch().transform().position().y, heading->position().y, 1e-4f);
    EXPECT_GT(glm::dot(fishToCatch().transform().forward(), heading->forward()), 0.999f);
}

TEST_F(HandFishingSurvivorGameTest, AShortPressOnRedFailsAtOnce) {
    StartFishing();
    const Window learnt = LearnWindow();
    Run(0.5);
    ASSERT_FALSE(circle().IsGreen);
    ASSERT_GT(now(), learnt.to);
    const double pressed = now();
    Press();
    Step(2);
    Release();  // 0.05 s after the press

    const TraceLine* finalized = First("GameFinalized");
    ASSERT_NE(finalized, nullptr);
    EXPECT_NEAR(finalized->t, pressed, kTwoFrames);
    Step();
    EXPECT_NEAR(LevelFinishedAt(false) - pressed, 0.0, 2 * kTwoFrames);
    EXPECT_EQ(Count("FishBaited"), 0);
    ExpectEveryFishFledOnce();
    // A press on red does not freeze the hand; the input is no longer heard, so it goes on down.
    EXPECT_FALSE(hand().isStopped());
    Run(0.6);
    EXPECT_NEAR(game()->animationProcessValue(), 1.0f, 1e-6f);
    EXPECT_EQ(hand().transform().position(), Point("HandFishing"));
}

TEST_F(HandFishingSurvivorGameTest, UntouchedTheFishSwimTheirLapsAndTheRingComesRound) {
    StartFishing();
    const double started = now();
    std::map<const FishBehaviour*, float> lastDistance;
    std::map<const FishBehaviour*, int> laps;
    for (const auto& fish : game()->fishBehaviours()) {
        lastDistance[fish.get()] = fish->Distance();
    }
    while (now() < started + 20.0) {
        Step();
        for (const auto& ref : game()->fishBehaviours()) {
            const FishBehaviour& fish = *ref;
            // The ring shows the window for where the fish to catch was when the game looked,
            // before the fish swam on this frame.
            if (&fish == game()->fishToCatch()) {
                ASSERT_EQ(circle().IsGreen,
                          HandFishingSurvivorGame::IsInGreenWindow(lastDistance[&fish]));
            }
            if (fish.Distance() < lastDistance[&fish]) {  // a lap is over
                ++laps[&fish];
                if (&fish == game()->fishToCatch()) {
                    EXPECT_EQ(fish.speed(), fish.startingSpeed());
                } else {
                    EXPECT_GE(fish.speed(), fish.startingSpeed() - 0.5f);
                    EXPECT_LE(fish.speed(), fish.startingSpeed());
                }
            }
            lastDistance[&fish] = fish.Distance();
        }
    }
    for (const auto& fish : game()->fishBehaviours()) {
        EXPECT_GE(laps[fish.get()], 2) << fish->gameObject().name();
        if (fish.get() != game()->fishToCatch()) {
            EXPECT_NE(fish->speed(), fish->startingSpeed()) << fish->gameObject().name();
        }
    }
    EXPECT_EQ(Count("GameFinalized"), 0);

    // Tuned for a person: round every 3 to 6 s, first within 10 s, at least 0.6 s long.
    const auto changes = Events("FishingCircleGreen");
    ASSERT_GE(changes.size(), 4u);
    ASSERT_NE(changes.front().fields.find("true"), std::string::npos);
    EXPECT_LT(changes.front().t - started, 10.0);
    for (std::size_t i = 0; i + 1 < changes.size(); i += 2) {
        EXPECT_NE(changes[i].fields.find("true"), std::string::npos);
        EXPECT_NE(changes[i + 1].fields.find("false"), std::string::npos);
        EXPECT_GE(changes[i + 1].t - changes[i].t, 0.6);
        if (i + 2 < changes.size()) {
            EXPECT_GE(changes[i + 2].t - changes[i].t, 3.0);
            EXPECT_LE(changes[i + 2].t - changes[i].t, 6.0);
        }
    }
}

TEST_F(HandFishingSurvivorGameTest, TheRingReadsGreenWithoutItsColour) {
    StartFishing();
    auto& ring =
        *game()->transform().Find("FishingCircle")->GetComponent<engine::SkinnedMeshRenderer>();
    const auto expectShown = [&](bool green) {
        const engine::Material& m = *ring.material();
        EXPECT_EQ(m.color, green ? glm::vec4(0, 1, 0, 1) : glm::vec4(1, 0, 0, 1));
        EXPECT_EQ(ring.GetBlendShapeWeight(0), green ? 100.0f : 0.0f);  // thick or thin
        if (!green) {
            EXPECT_EQ(m.emission, glm::vec3(0.0f));  // and still
        }
    };
    expectShown(false);
    ASSERT_TRUE(RunUntilRing(true, 10.0));
    expectShown(true);
    // The glow pulses while green.
    float dimmest = 10.0f;
    float brightest = 0.0f;
    for (int i = 0; i < 30 && circle().IsGreen; ++i) {
        dimmest = std::min(dimmest, ring.material()->emission.g);
        brightest = std::max(brightest, ring.material()->emission.g);
        Step();
    }
    EXPECT_GT(brightest - dimmest, 0.1f);
    ASSERT_TRUE(RunUntilRing(false, 10.0));
    expectShown(false);
}

}  // namespace

// Ice drilling on the real Level1 (area 0), driven at 1/60 s: holding breaks the ice, keeping
// the speed in the band drills through, the edges of the band, the space key, and the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Behaviours/DrillSurvivor/DrillBehaviour.h"
#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"
#include "Scripts/Behaviours/DrillSurvivor/IcePlaneBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "tests/play/GameFixture.h"

namespace {

constexpr double kEnding = 3.4;
constexpr double kTwoFrames = 2.0 / 60.0 + 1e-6;

class DrillSurvivorGameTest : public GameFixture {
protected:
    // Loads the game, starts the level with a press of its own and lets the drill game take
    // over; records every panel report and every haptic pulse.
    void StartDrilling() {
        StartGame();
        DrillSurvivorGame::OnDrillSurvivorGamePanelDataSent.Subscribe(
            [this](const DrillSurvivorGamePanelData& data) {
                records.push_back({now(), data.TurnSpeed, &data});
            });
        DrillSurvivorGame::OnDrillSurvivorGamePanelNeedToClose.Subscribe([this] { ++closes; });
        haptics.onPulse = [this](engine::HapticStyle style) {
            EXPECT_EQ(style, engine::HapticStyle::Medium);
            pulses.push_back(now());
        };
        Step();
        Press();
        Release();
        Step(2);
        ASSERT_NE(game(), nullptr);
        ASSERT_TRUE(game()->isInitialized());
        drillStartY = drill().transform().position().y;
        plugStartY = plug().transform().position().y;
    }

    // Steps until the event shows up in the trace, for at most `seconds`. A copy: the trace
    // keeps growing.
    std::optional<TraceLine> RunUntil(const std::string& event, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt) && !First(event); ++i) {
            Step();
        }
        return Copy(event);
    }
    std::optional<TraceLine> Copy(const std::string& event) const {
        const TraceLine* line = First(event);
        return line ? std::optional<TraceLine>(*line) : std::nullopt;
    }

    DrillSurvivorGame* game() { return world->FindObjectOfType<DrillSurvivorGame>(); }
    DrillBehaviour& drill() { return *game()->drillBehaviour(); }
    IcePlaneBehaviour& ice() { return *game()->icePlaneBehaviour(); }
    engine::Rigidbody& plug() { return *ice().iceParts().front(); }
    bool EffectsShown() {
        engine::Transform* chips = game()->transform().Find("DrillChips");
        return chips && chips->gameObject().activeSelf();
    }
    void ExpectPulsesOnlyInTheLastStep(double decided) const {
        ASSERT_FALSE(pulses.empty());
        EXPECT_NEAR(pulses.front(), decided + 1.7, kTwoFrames);
        EXPECT_NEAR(pulses.back(), decided + kEnding, kTwoFrames);
        EXPECT_NEAR(static_cast<double>(pulses.size()), 1.7 / kDt, 2.0);
    }

    struct Record {
        double t;
        float turnSpeed;
        const DrillSurvivorGamePanelData* instance;
    };
    std::vector<Record> records;
    std::vector<double> pulses;
    int closes = 0;
    float drillStartY = 0.0f;
    float plugStartY = 0.0f;
};

TEST_F(DrillSurvivorGameTest, HoldingFromRestCracksTheIceUntilItShattersAndTheLevelFails) {
    StartDrilling();
    const double pressed = now();
    world->System<engine::Input>().Push(engine::InputEvent::Down({540, 960}));

    const std::optional<TraceLine> shattered = RunUntil("IceShattered", 8.0);
    ASSERT_TRUE(shattered);
    // 1 s to reach the band, 1.8 s in it, then over-speed up to the shatter mark.
    EXPECT_NEAR(shattered->t - pressed, 5.5, kTwoFrames);
    EXPECT_EQ(Count("DrillSuccesfull"), 0);
    EXPECT_TRUE(ice().isEnoughSuccessShatter());
    EXPECT_NEAR(drillStartY - drill().transform().position().y, 0.18f, 0.01f);
    EXPECT_EQ(Count("GameFinalized"), 1);
    EXPECT_EQ(closes, 1);

    Run(kEnding + 0.2);
    EXPECT_NEAR(LevelFinishedAt(false) - shattered->t, kEnding, kTwoFrames);
    ExpectPulsesOnlyInTheLastStep(shattered->t);
    // The sheet broke up and the drill went through it.
    for (const auto& part : ice().iceParts()) {
        EXPECT_FALSE(part->isKinematic());
        EXPECT_LT(part->transform().position().y, -0.3f);
    }
    EXPECT_TRUE(drill().GetComponent<engine::Rigidbody>()->useGravity());
    EXPECT_LT(drill().transform().position().y, drillStartY - 1.0f);
    EXPECT_FALSE(EffectsShown());
}

// Press below about 0.45, release above about 0.6, worked out from the rates alone.
std::vector<std::pair<double, bool>> BandScript(double start, double until) {
    std::vector<std::pair<double, bool>> script{{start, true}};
    double t = start + 0.6 / 0.25;
    while (t < until) {
        script.push_back({t, false});
        t += (0.6 - 0.45) / 0.45;
        script.push_back({t, true});
        t += (0.6 - 0.45) / 0.25;
    }
    return script;
}

// Presses or lets go as the script's next step falls due.
void PushDue(engine::World& world, const std::vector<std::pair<double, bool>>& script, double now,
             std::size_t& next) {
    if (next < script.size() && now + 1e-9 >= script[next].first) {
        world.System<engine::Input>().Push(
            script[next].second ? engine::InputEvent::Down({540, 960}) : engine::InputEvent::Up());
        ++next;
    }
}

TEST_F(DrillSurvivorGameTest, KeepingTheSpeedInTheBandDrillsThroughAndTheLevelIsWon) {
    StartDrilling();
    const auto script = BandScript(now(), now() + 12.0);
    std::size_t next = 0;
    while (!First("DrillSuccesfull") && now() < script.back().first) {
        PushDue(*world, script, now(), next);
        Step();
        ASSERT_LT(game()->turnSpeed(), 0.7f);  // the script never leaves the band upwards
    }
    const std::optional<TraceLine> success = Copy("DrillSuccesfull");
    ASSERT_TRUE(success);
    EXPECT_EQ(Count("IceShattered"), 0);
    // About 5 s of drilling after the first second below the band.
    EXPECT_NEAR(success->t - script.front().first, 6.0, 0.1);
    EXPECT_GT(drillStartY - drill().transform().position().y, 0.5f);
    EXPECT_GT(plugStartY - plug().transform().position().y, 0.5f);
    // The cracks ran to the mark and then held while drilling went on.
    EXPECT_TRUE(ice().isEnoughSuccessShatter());
    EXPECT_FALSE(ice().isIceShattered());
    EXPECT_NEAR(drill().torusBlendValue(), 0.17f * 301, 0.17f * 3);

    const float plugAtSuccess = plug().transform().position().y;
    Run(1.7);
    EXPECT_FALSE(plug().isKinematic());
    EXPECT_LT(plug().transform().position().y, plugAtSuccess - 0.2f);  // dropped out
    EXPECT_TRUE(drill().isStopped());

    Run(kEnding - 1.7 + 0.2);
    EXPECT_NEAR(LevelFinishedAt(true) - success->t, kEnding, kTwoFrames);
    EXPECT_EQ(Count("DrillSuccesfull"), 1);  // raised by the drill every frame, traced once
    ExpectPulsesOnlyInTheLastStep(success->t);
    EXPECT_GT(drill().transform().position().y, drillStartY + 0.9f);  // pulled out
    EXPECT_FALSE(EffectsShown());
    for (std::size_t i = 1; i < ice().iceParts().size(); ++i) {
        EXPECT_TRUE(ice().iceParts()[i]->isKinematic());
    }

    // One record at the start and one every frame of play, always the same instance.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().turnSpeed, 0.0f);
    for (const Record& r : records) {
        EXPECT_EQ(r.instance, records.front().instance);
        EXPECT_LE(r.t, success->t);
    }
    EXPECT_NEAR(static_cast<double>(records.size()), (success->t - records.front().t) / kDt + 1,
                1.0);
    EXPECT_EQ(closes, 1);
    // The trace samples the records once a second.
    const auto sampled = Events("DrillSurvivorGamePanelDataSent");
    ASSERT_GE(sampled.size(), 2u);
    for (std::size_t i = 1; i < sampled.size(); ++i) {
        EXPECT_NEAR(sampled[i].t - sampled[i - 1].t, 1.0, kTwoFrames);
    }
    EXPECT_NE(sampled.front().fields.find("\"TurnSpeed\""), std::string::npos);
}

// The sleeves have no body to end on: whatever the camera and wherever the drill has sunk,
// turned or risen to, the far end of each sleeve stays off the screen.
TEST_F(DrillSurvivorGameTest, NoSleeveEndIsOnScreenFromTheStartToTheDrillPulledOut) {
    StartDrilling();
    struct FarEnd {
        const char* hand;
        engine::Transform* sleeve;
        std::vector<glm::vec3> points;  // local, within a hand's width of the far tip
    };
    std::vector<FarEnd> ends;
    for (const char* hand : {"LeftHand", "RightHand"}) {
        engine::Transform* sleeve = game()->transform().Find(std::string(hand) + "/Sleeve");
        ASSERT_NE(sleeve, nullptr) << hand;
        const auto& positions = sleeve->GetComponent<engine::MeshRenderer>()->mesh->positions();
        const glm::vec3 tip = *std::max_element(
            positions.begin(), positions.end(),
            [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a) < glm::length(b); });
        FarEnd end{hand, sleeve, {}};
        std::copy_if(positions.begin(), positions.end(), std::back_inserter(end.points),
                     [&](const glm::vec3& p) { return glm::distance(p, tip) < 0.5f; });
        ends.push_back(end);
    }

    const auto script = BandScript(now(), now() + 12.0);
    std::size_t next = 0;
    for (double until = script.back().first; now() < until;) {
        if (First("DrillSuccesfull") && until > now() + kEnding) {
            until = now() + kEnding;  // on to the drill pulled up under the end view
        }
        PushDue(*world, script, now(), next);
        Step();
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        // A phone held upright and a squarer tablet, which sees further to the sides.
        for (glm::vec2 screen : {glm::vec2(540, 960), glm::vec2(768, 1024)}) {
            for (const FarEnd& end : ends) {
                for (const glm::vec3& p : end.points) {
                    const glm::vec3 s =
                        camera->WorldToScreenPoint(end.sleeve->TransformPoint(p), screen);
                    const bool seen = s.z > 0.0f && s.x >= 0.0f && s.x <= screen.x && s.y >= 0.0f &&
                                      s.y <= screen.y;
                    ASSERT_FALSE(seen)
                        << end.hand << " at " << now() << " s: " << s.x << ", " << s.y;
                }
            }
        }
    }
    EXPECT_TRUE(First("DrillSuccesfull"));
    EXPECT_GT(drill().transform().position().y, drillStartY + 0.9f);
}

TEST_F(DrillSurvivorGameTest, ThePressThatStartsTheLevelDoesNotTurnTheDrill) {
    StartGame();
    Step();
    Press();  // starts the level and stays down
    Run(1.0);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->turnSpeed(), 0.0f);
    EXPECT_EQ(drill().turnSpeed(), 0.0f);
    EXPECT_FALSE(EffectsShown());

    Release();
    Press();
    Run(0.5);
    EXPECT_NEAR(game()->turnSpeed(), 0.125f, 0.01f);
    EXPECT_GT(drill().turnSpeed(), 0.1f);
    EXPECT_TRUE(EffectsShown());
}

TEST_F(DrillSurvivorGameTest, TheBandIsStrictlyBetweenItsLimits) {
    StartDrilling();
    const engine::FieldInfo* speed =
        engine::TypeRegistry::Instance().Find("DrillSurvivorGame")->FindField("_turnSpeed");
    ASSERT_NE(speed, nullptr);
    engine::Time::timeScale(0.0f);  // the speed stays exactly where it is put

    struct Case {
        float speed;
        bool optimal;
        bool cracking;
    };
    const Case cases[] = {
        {0.25f, false, false}, {0.2501f, true, true},  {0.6999f, true, true},
        {0.7f, false, false},  {0.7001f, false, true}, {1.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        ASSERT_TRUE(speed->Set(*game(), c.speed));
        const float blend = drill().torusBlendValue();
        Step();
        EXPECT_EQ(game()->turnSpeed(), c.speed);
        EXPECT_EQ(game()->isTurnSpeedOptimal(), c.optimal);
        EXPECT_EQ(drill().torusBlendValue() > blend, c.optimal);  // drilled this frame
        EXPECT_EQ(ice().GetComponent<engine::Animator>()->enabled(), c.cracking);
        EXPECT_EQ(drill().DrillTurningSpeed(), c.speed);
    }
}

TEST_F(DrillSurvivorGameTest, SpaceShattersAtOnceAndNothingChangesAfterTheEnd) {
    StartDrilling();
    Press();
    Run(1.5);
    Key("space");
    const std::optional<TraceLine> shattered = Copy("IceShattered");
    ASSERT_TRUE(shattered);
    EXPECT_NEAR(shattered->t, now() - kDt, 1e-6);  // in the frame of the key
    EXPECT_EQ(Count("GameFinalized"), 1);
    EXPECT_TRUE(ice().isIceShattered());

    // Still held from before: the ended game no longer speeds up, nor hears the release.
    const float heldSpeed = game()->turnSpeed();
    const std::size_t heldRecords = records.size();
    Run(0.5);
    Release();
    Press();
    EXPECT_EQ(game()->turnSpeed(), heldSpeed);
    EXPECT_EQ(records.size(), heldRecords);

    Run(0.9 - 0.5 - 2 * kDt);
    EXPECT_TRUE(plug().isKinematic());  // the sheet breaks up a second after the shatter
    Run(0.4);
    for (const auto& part : ice().iceParts()) {
        EXPECT_FALSE(part->isKinematic());
    }

    Release();
    Run(kEnding - 1.3 + 0.2 - kDt);
    EXPECT_NEAR(LevelFinishedAt(false) - shattered->t, kEnding, kTwoFrames);
    ExpectPulsesOnlyInTheLastStep(shattered->t);

    // Over: presses and keys change nothing, and the panel hears nothing more.
    const float speed = game()->turnSpeed();
    const std::size_t recordCount = records.size();
    Press();
    Run(1.0);
    Release();
    Key("space");
    Run(0.5);
    EXPECT_EQ(game()->turnSpeed(), speed);
    EXPECT_EQ(records.size(), recordCount);
    EXPECT_EQ(Count("LevelFinished"), 1);
    EXPECT_EQ(Count("GameFinalized"), 1);
    EXPECT_EQ(closes, 1);
    EXPECT_NEAR(pulses.back(), shattered->t + kEnding, kTwoFrames);
}

}  // namespace

// Catching and skinning the bear on the real Level1 (area 4, level 5), driven at 1/60 s. The
// bear's timing is learnt from the trace: a press while it waits under the cage catches it and a
// new hold skins it to success; a press while it walks drops the cage, on the bear (a charge and
// the claws) or on the ground; a press before it is interactable does nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearCatchingSubGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/CageBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "Scripts/UI/InGamePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SplinePath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "tests/play/GameFixture.h"

namespace {

constexpr double kTwoFrames = 2.0 / 60.0 + 1e-6;

class BearSkinningSurvivorGameTest : public GameFixture {
protected:
    // Loads level 5 and starts it with a press of its own; the bear game takes over.
    void StartBear() {
        StartGame(5);
        Step();
        Press();
        Release();
        started = now();
        Step(2);
        ASSERT_NE(game(), nullptr);
        ASSERT_TRUE(game()->isInitialized());
        ASSERT_TRUE(bear().isInitialized());
    }

    // Steps until the n-th line of the event (0-based) is in the trace, for at most `seconds`.
    std::optional<TraceLine> RunUntil(const std::string& event, double seconds, int n = 0) {
        for (int i = 0; i < static_cast<int>(seconds / kDt) && Count(event) <= n; ++i) {
            Step();
        }
        const auto lines = Events(event);
        return static_cast<int>(lines.size()) > n ? std::optional<TraceLine>(lines[n])
                                                  : std::nullopt;
    }
    // The n-th arrival under the cage (true) or departure (false).
    double RunUntilAvailability(bool available, int n = 0) {
        const std::string wanted = available ? "true" : "false";
        int seen = 0;
        for (int i = 0; i < 30 * 60; ++i) {
            for (const TraceLine& line : Events("BearAvailabilityChanged")) {
                if (line.fields.find(wanted) != std::string::npos && seen++ == n) {
                    return line.t;
                }
            }
            seen = 0;
            Step();
        }
        ADD_FAILURE() << "no availability " << wanted << " #" << n;
        return -1.0;
    }

    bool Finished(bool success) const {
        const auto lines = Events("LevelFinished");
        return lines.size() == 1 &&
               lines[0].fields.find(success ? "true" : "false") != std::string::npos;
    }

    BearSkinningSurvivorGame* game() const {
        return world->FindObjectOfType<BearSkinningSurvivorGame>();
    }
    BearCatchingSubGame& catching() const { return *game()->FindSubGame<BearCatchingSubGame>(); }
    SkinningSubGame& skinning() const { return *game()->FindSubGame<SkinningSubGame>(); }
    BearBehaviour& bear() const { return *catching().bearBehaviour(); }
    CageBehaviour& cage() const { return *catching().cageBehaviour(); }
    engine::Rigidbody& cageBody() const { return *cage().GetComponent<engine::Rigidbody>(); }
    engine::GameObject& Panel(const std::string& path) const {
        InGamePanel* panel = world->FindObjectOfType<InGamePanel>();
        return panel->transform().Find(path)->gameObject();
    }

    double started = 0.0;
};

TEST_F(BearSkinningSurvivorGameTest, APressWhileTheBearWaitsCatchesItAndANewHoldSkinsItToSuccess) {
    StartBear();
    const double arrived = RunUntilAvailability(true);
    EXPECT_LT(arrived - started, 8.0);
    EXPECT_TRUE(cage().isOutlineGreen());
    EXPECT_EQ(cage().cageRenderer()->sharedMaterial(), cage().greenOutline());

    Run(1.0);
    const glm::vec3 caughtAt = bear().transform().position();
    const double pressed = now();
    Press();  // the finger stays down through the catch and into skinning
    EXPECT_TRUE(cage().GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(cage().GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(cageBody().isKinematic());
    EXPECT_EQ(Count("CageCollidedGround"), 0);

    const std::optional<TraceLine> skinningStarted = RunUntil("SkinningStarted", 3.0);
    ASSERT_TRUE(skinningStarted);
    EXPECT_NEAR(skinningStarted->t - pressed, 2.0, kTwoFrames);
    EXPECT_TRUE(skinning().knifeObject()->activeSelf());
    EXPECT_TRUE(Panel("SkinIndicators").activeSelf());
    // The bear stays where it was caught: its wait was stopped and it never walks off.
    Run(4.0);
    EXPECT_EQ(bear().transform().position(), caughtAt);
    EXPECT_EQ(Count("BearAvailabilityChanged"), 1);
    // The finger that was down before the stage does not cut.
    EXPECT_EQ(Count("BladeCutPath"), 0);
    EXPECT_FLOAT_EQ(skinning().distance(), 0.0f);

    Release();
    const double hold = now();
    Press();
    float lengths = 0.0f;
    for (const auto& path : skinning().cuttingPaths()) {
        lengths += path->length();
    }
    const double expected = lengths / skinning().knifeSpeed();
    const std::optional<TraceLine> finalized = RunUntil("GameFinalized", expected + 1.0);
    ASSERT_TRUE(finalized);
    EXPECT_NEAR(finalized->t - hold, expected, 2 * kTwoFrames);
    EXPECT_TRUE(skinning().isFinished());

    const auto cuts = Events("BladeCutPath");
    ASSERT_EQ(cuts.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(cuts[k].fields, "{\"path\":" + std::to_string(k) + "}");
        // Every part opened on a steady hold, and its bar on the panel emptied.
        EXPECT_GT(skinning().skinnedMeshRenderer()->GetBlendShapeWeight(3 * k), 99.0f) << k;
        const std::string bar = "SkinIndicators/Bars/Skin" + std::to_string(k) + "/Fill";
        EXPECT_NEAR(Panel(bar).GetComponent<engine::Image>()->fillAmount(), 0.0f, 1e-5f) << k;
    }
    EXPECT_NEAR(cuts[0].t - hold, 0.0, kTwoFrames);

    RunUntil("LevelFinished", 3.0);
    EXPECT_TRUE(Finished(true));
    EXPECT_NEAR(First("LevelFinished")->t - finalized->t, 2.0, kTwoFrames);
    // Both stages are reported by the stage base, the first as soon as the game starts it.
    const auto stages = Events("SubGameStarted");
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_NE(stages[0].fields.find("\"BearCatchingSubGame\""), std::string::npos);
    EXPECT_NE(stages[1].fields.find("\"SkinningSubGame\""), std::string::npos);
    EXPECT_EQ(Count("SubGameFinalized"), 2);
}

TEST_F(BearSkinningSurvivorGameTest, APressAsTheBearLeavesDropsTheCageOnItAndItCharges) {
    StartBear();
    RunUntilAvailability(true);
    // Frame by frame: the outline turns red in the very frame the wait ends.
    while (bear().isWaiting()) {
        EXPECT_TRUE(cage().isOutlineGreen());
        Step();
    }
    EXPECT_FALSE(cage().isOutlineGreen());
    EXPECT_EQ(cage().cageRenderer()->sharedMaterial(), cage().redOutline());
    ASSERT_EQ(Count("BearAvailabilityChanged"), 2);
    EXPECT_NEAR(Events("BearAvailabilityChanged")[1].t, now(), kTwoFrames);

    Press();  // the bear is still under the cage, walking away
    Release();
    EXPECT_FALSE(cageBody().isKinematic());
    EXPECT_TRUE(cageBody().useGravity());
    const std::optional<TraceLine> hit = RunUntil("CageCollidedGround", 2.0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->fields, "{\"tag\":\"Bear\"}");
    EXPECT_TRUE(bear().isAttacking());

    // The charge ends at the player; the claws show half a second later and stay.
    double reached = -1.0;
    for (int i = 0; i < 5 * 60 && reached < 0.0; ++i) {
        Step();
        if (!bear().isAttacking()) {
            reached = now();
        }
    }
    ASSERT_GT(reached, 0.0);
    EXPECT_LT(glm::length(bear().transform().position() - bear().playerTransform()->position()),
              0.1f);
    EXPECT_FALSE(Panel("Claws").activeSelf());
    const std::optional<TraceLine> attacked = RunUntil("BearAttacked", 1.0);
    ASSERT_TRUE(attacked);
    EXPECT_NEAR(attacked->t - reached, 0.5, kTwoFrames);
    EXPECT_TRUE(Panel("Claws").activeSelf());

    RunUntil("LevelFinished", 3.0);
    EXPECT_TRUE(Finished(false));
    EXPECT_NEAR(First("LevelFinished")->t - hit->t, 2.0, kTwoFrames);
    EXPECT_EQ(Count("GameFinalized"), 0);  // a failed stage does not finalise the game
    Run(1.0);
    EXPECT_TRUE(Panel("Claws").activeSelf());
    EXPECT_EQ(Count("SkinningStarted"), 0);
}

TEST_F(BearSkinningSurvivorGameTest, ACageDroppedWhileTheBearIsFarLandsOnTheGroundAndFails) {
    StartBear();
    const double left = RunUntilAvailability(false);
    Run(2.5);  // well round the back of the gibbet
    Press();
    Release();
    const std::optional<TraceLine> landed = RunUntil("CageCollidedGround", 2.0);
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->fields, "{\"tag\":\"Ground\"}");
    EXPECT_FALSE(bear().isAttacking());
    RunUntil("LevelFinished", 3.0);
    EXPECT_TRUE(Finished(false));
    EXPECT_NEAR(First("LevelFinished")->t - landed->t, 2.0, kTwoFrames);

    // The bear walks its loop on, and later presses change nothing.
    Press();
    Release();
    const double back = RunUntilAvailability(true, 1);
    EXPECT_GT(back, left);
    EXPECT_EQ(Count("CageCollidedGround"), 1);
    EXPECT_EQ(Count("BearAttacked"), 0);
}

TEST_F(BearSkinningSurvivorGameTest, APressInTheFirstSecondAndAHalfDoesNothing) {
    StartBear();
    const glm::vec3 hanging = cage().transform().position();
    Run(0.5);
    Press();
    Release();
    const std::optional<TraceLine> interactable = RunUntil("BearBecameInteractable", 2.0);
    ASSERT_TRUE(interactable);
    EXPECT_NEAR(interactable->t - started, 1.5 + 1.0 / 60, kTwoFrames);
    EXPECT_TRUE(cageBody().isKinematic());
    EXPECT_EQ(cage().transform().position(), hanging);

    // The first press that counts is the one under the cage: it catches.
    RunUntilAvailability(true);
    Run(0.5);
    Press();
    Release();
    EXPECT_TRUE(cage().GetComponent<engine::Animator>()->enabled());
    Run(0.2);
    EXPECT_LT(cage().transform().position().y, hanging.y);
    RunUntil("SkinningStarted", 3.0);
    EXPECT_EQ(Count("SkinningStarted"), 1);
    EXPECT_EQ(Count("CageCollidedGround"), 0);
}

// Wherever the knife runs, it runs on the hide: near the skin's surface, as it stands on the
// level's bear, along the whole of every cut.
TEST_F(BearSkinningSurvivorGameTest, EveryCutRunsOnTheHide) {
    constexpr float kOnTheHide = 0.04f;  // the skin's grid spacing and the fur's tufts
    StartBear();
    const engine::SkinnedMeshRenderer* skin = skinning().skinnedMeshRenderer();
    ASSERT_NE(skin, nullptr);
    std::vector<glm::vec3> vertices = skin->EvaluatePositions();
    ASSERT_FALSE(vertices.empty());
    for (glm::vec3& v : vertices) {
        v = skin->transform().TransformPoint(v);
    }
    ASSERT_EQ(skinning().cuttingPaths().size(), 5u);
    for (const auto& path : skinning().cuttingPaths()) {
        ASSERT_TRUE(path);
        const float length = path->length();
        for (float d = 0.0f; d <= length; d += 0.05f) {
            const glm::vec3 p = path->EvaluatePosition(d);
            float nearest = 1e9f;
            for (const glm::vec3& v : vertices) {
                nearest = std::min(nearest, glm::distance(p, v));
            }
            EXPECT_LT(nearest, kOnTheHide) << path->gameObject().name() << " at " << d;
        }
    }
}

}  // namespace

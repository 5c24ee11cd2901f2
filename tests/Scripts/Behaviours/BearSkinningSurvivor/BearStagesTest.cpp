// The bear game's stage flow and the cage's contacts on small templates: a stage's success
// starts the next one 2 s later with its view, a failure ends the game without the rest, the
// last success finalises it; the cage reports its first contact with the ground or the bear once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/CageBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "engine/core/Collision.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/Scripts/Behaviours/BearSkinningSurvivor/BearFixture.h"

namespace {

// Two skinning stages stand in for catching and skinning; each has its own view.
constexpr const char* kGame = R"({"name": "Game",
  "components": [{"type": "BearSkinningSurvivorGame", "_subGames": ["First", "Second"]}],
  "children": [
    {"name": "First", "components": [{"type": "SkinningSubGame", "_virtualCamera": "View1",
      "_skinnedMeshRenderer": "Skin", "_knifeObject": "Knife", "_cuttingPaths": []}]},
    {"name": "Second", "components": [{"type": "SkinningSubGame", "_virtualCamera": "View2",
      "_skinnedMeshRenderer": "Skin", "_knifeObject": "Knife", "_cuttingPaths": []}]},
    {"name": "View1", "active": false, "components": [{"type": "VirtualCamera"}]},
    {"name": "View2", "active": false, "components": [{"type": "VirtualCamera"}]},
    {"name": "Skin", "components": [{"type": "SkinnedMeshRenderer"}]},
    {"name": "Knife", "active": false}]})";

class BearStagesTest : public BearFixture {
protected:
    BearStagesTest() : game(*Make(kGame).GetComponent<BearSkinningSurvivorGame>()) {
        game.OnSurvivorGameEnded.Subscribe([this](bool success) {
            log.push_back(std::string(success ? "success" : "fail") + " " + Time());
        });
        SurvivorGame::OnGameFinalized.Subscribe([this] { log.push_back("finalized " + Time()); });
        SkinningSubGame::OnSkinningStarted.Subscribe(
            [this] { log.push_back("started " + Time() + (View("View2") ? " view2" : "")); });
    }
    std::string Time() const { return std::to_string(static_cast<int>(now() * 10 + 0.5)); }
    bool View(const std::string& name) const {
        return game.transform().Find(name)->gameObject().activeSelf();
    }
    SubGame& Stage(int i) const { return *game.subGames()[static_cast<std::size_t>(i)]; }

    BearSkinningSurvivorGame& game;
    std::vector<std::string> log;  // what happened, with the time in tenths of a second
};

TEST_F(BearStagesTest, EachSuccessStartsTheNextStageWithItsViewAndTheLastFinalisesTheGame) {
    game.Initialize({});
    EXPECT_EQ(game.currentSubGame(), &Stage(0));
    EXPECT_FALSE(View("View1"));  // the first stage starts at once, in the view it finds
    Run(1.0);
    Stage(0).FinalizeSubGame(true);
    Run(2.0);
    EXPECT_EQ(game.currentSubGame(), &Stage(1));
    Run(1.0);
    Stage(1).FinalizeSubGame(true);
    Run(3.0);
    // A stage that reports again after the flow moved on is no longer heard.
    Stage(0).FinalizeSubGame(true);
    Stage(1).FinalizeSubGame(true);
    Run(3.0);
    EXPECT_EQ(log, (std::vector<std::string>{"started 0", "started 30 view2", "finalized 40",
                                             "success 60"}));
}

TEST_F(BearStagesTest, AFailedStageEndsTheGameTwoSecondsLaterWithoutTheNextStage) {
    game.Initialize({});
    Run(1.0);
    // A skinning stage always reports success; the failing report comes straight from its event.
    Stage(0).OnSubGameFinalized.Raise(false);
    Run(5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"started 0", "fail 30"}));
    EXPECT_FALSE(View("View2"));
}

constexpr const char* kCage = R"({"name": "Cage",
  "components": [
    {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
    {"type": "BoxCollider", "enabled": false},
    {"type": "Animator", "enabled": false},
    {"type": "CageBehaviour", "_animator": ".", "_rb": ".",
     "_collider": {"ref": ".", "component": "BoxCollider"}, "_cageRenderer": "Outline",
     "_greenOutline": "Materials/CageOutlineGreen", "_redOutline": "Materials/CageOutlineRed"}],
  "children": [{"name": "Outline", "components": [
    {"type": "SkinnedMeshRenderer", "mesh": "Meshes/CageOutline"}]}]})";

using CageTest = BearFixture;

TEST_F(CageTest, OnlyTheFirstContactWithTheGroundOrTheBearIsReported) {
    CageBehaviour& cage = *Make(kCage).GetComponent<CageBehaviour>();
    std::vector<std::string> reported;
    cage.OnCageCollidedGround.Subscribe([&](const std::string& tag) { reported.push_back(tag); });
    for (const char* tag : {"Untagged", "Rock", "Bear", "Ground", "Bear"}) {
        engine::GameObject& other = world.CreateGameObject(tag);
        other.tag(tag);
        engine::Collision contact;
        contact.gameObject = &other;
        cage.OnCollisionEnter(contact);
    }
    cage.OnCollisionEnter({});  // an object already gone
    EXPECT_EQ(reported, std::vector<std::string>{"Bear"});
    EXPECT_TRUE(cage.isCollisionEventSent());
}

TEST_F(CageTest, TheGreenOutlineIsThickerAndPulsesUntilTheCageIsLetGo) {
    CageBehaviour& cage = *Make(kCage).GetComponent<CageBehaviour>();
    auto& outline = *dynamic_cast<engine::SkinnedMeshRenderer*>(cage.cageRenderer());
    cage.ToggleCageOutline(true);
    EXPECT_EQ(outline.sharedMaterial(), cage.greenOutline());
    std::vector<float> thickness;
    for (int i = 0; i < 60; ++i) {
        Step();
        thickness.push_back(outline.GetBlendShapeWeight(0));
    }
    const auto [thinnest, thickest] = std::minmax_element(thickness.begin(), thickness.end());
    EXPECT_GT(*thinnest, 40.0f);
    EXPECT_GT(*thickest - *thinnest, 40.0f);
    cage.ToggleCageOutline(false);
    EXPECT_EQ(outline.sharedMaterial(), cage.redOutline());
    Run(0.5);
    EXPECT_FLOAT_EQ(outline.GetBlendShapeWeight(0), 0.0f);

    // Let go, the cage keeps its colours but no longer pulses.
    cage.ToggleCageOutline(true);
    cage.ReleaseTheCage(true);
    Run(0.5);
    EXPECT_EQ(outline.sharedMaterial(), cage.greenOutline());
    EXPECT_FLOAT_EQ(outline.GetBlendShapeWeight(0), 0.0f);
    EXPECT_FALSE(outline.enabled());  // caught: the outline goes
}

}  // namespace

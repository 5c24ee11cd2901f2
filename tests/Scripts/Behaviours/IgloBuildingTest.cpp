// The igloo stages on small worlds built in code: the stage flow of the igloo game, the saw
// through many short presses, polishing three of four sides, and construction with presses
// shorter than a block's step, in both modes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Behaviours/ConstructIgloSubGame.h"
#include "Scripts/Behaviours/CutIgloStoneSubGame.h"
#include "Scripts/Behaviours/IgloBuildingSurvivorGame.h"
#include "Scripts/Behaviours/IgloBuildingTypes.h"
#include "Scripts/Behaviours/PlaceableIgleStoneBehaviour.h"
#include "Scripts/Behaviours/PolishIgloElement.h"
#include "Scripts/Behaviours/PolishIgloStoneSubGame.h"
#include "Scripts/Behaviours/PolisherBehaviour.h"
#include "Scripts/Behaviours/SawBehaviour.h"
#include "core/InputController.h"
#include "engine/core/World.h"
#include "engine/data/CoreTypes.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/TypeInfo.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/graphics/MeshLoader.h"
#include "engine/motion/AnimationAssets.h"
#include "engine/motion/MotionTypes.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class IgloBuildingTest : public ::testing::Test {
protected:
    IgloBuildingTest() {
        engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
        engine::RegisterCoreTypes(registry);
        engine::RegisterGraphicsTypes(registry);
        engine::RegisterMotionTypes(registry);
        RegisterIgloBuildingTypes(registry);
    }

    // Sets a field the way scene data does, through the type's reflection.
    template <class C, class F>
    static void Set(C& component, const char* typeName, const std::string& field, const F& value) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName);
        ASSERT_NE(type, nullptr) << typeName;
        const engine::FieldInfo* info = type->FindField(field);
        ASSERT_NE(info, nullptr) << field;
        ASSERT_TRUE(info->Set(component, value)) << field;
    }
    template <class T>
    T& Make(const std::string& name, glm::vec3 at = {0, 0, 0}) {
        engine::GameObject& go = world.CreateGameObject(name);
        go.transform().position(at);
        return go.AddComponent<T>();
    }
    engine::Transform& Point(const std::string& name, glm::vec3 at) {
        engine::GameObject& go = world.CreateGameObject(name);
        go.transform().position(at);
        return go.transform();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kDt);
        }
    }
    void Run(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
    static void Press() { InputController::OnPressPerformed.Raise(); }
    static void Release() { InputController::OnPressCancelled.Raise(); }

    engine::World world;
};

// A stage that ends when told, and notes its start with the state of its camera.
struct ToldStage : SubGame {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void InitializeSubGame() override {
        log->push_back("start " + name +
                       (_virtualCamera && _virtualCamera->gameObject().activeSelf()
                            ? " camera on"
                            : " camera off"));
    }
    void View(engine::VirtualCamera& camera) { _virtualCamera = camera; }
};

class IgloFlowTest : public IgloBuildingTest {
protected:
    IgloBuildingSurvivorGame& Game(int stages) {
        for (int i = 0; i < stages; ++i) {
            auto& stage = Make<ToldStage>("Stage" + std::to_string(i));
            stage.log = &log;
            stage.name = std::to_string(i);
            auto& view = Make<engine::VirtualCamera>("View" + std::to_string(i));
            view.gameObject().SetActive(false);
            stage.View(view);
            this->stages.push_back(&stage);
        }
        auto& game = Make<IgloBuildingSurvivorGame>("Igloo");
        std::vector<engine::Ref<SubGame>> list(this->stages.begin(), this->stages.end());
        Set(game, "IgloBuildingSurvivorGame", "_subGames", list);
        game.OnSurvivorGameEnded.Subscribe([this](bool s) { log.push_back(s ? "won" : "lost"); });
        SubGame::OnAnySubGameStarted.Subscribe([this](const SubGame&) { ++started; });
        SubGame::OnAnySubGameFinalized.Subscribe([this](const SubGame&, bool) { ++finalized; });
        return game;
    }
    std::vector<std::string> log;
    std::vector<ToldStage*> stages;
    int started = 0;
    int finalized = 0;
};

TEST_F(IgloFlowTest, StagesRunInOrderEachLaterOneTwoSecondsOnWithItsViewAndFailureStillAdvances) {
    IgloBuildingSurvivorGame& game = Game(3);
    game.Initialize({});
    EXPECT_EQ(log, std::vector<std::string>{"start 0 camera off"});  // at once, no view switch
    stages[0]->FinalizeSubGame(false);  // a failed stage moves on all the same
    Run(1.98);
    EXPECT_EQ(log.size(), 1u);
    Step(2);
    EXPECT_EQ(log.back(), "start 1 camera on");
    EXPECT_EQ(game.currentSubGame(), stages[1]);
    stages[0]->FinalizeSubGame(true);  // the old stage is no longer followed
    stages[1]->FinalizeSubGame(true);
    Run(2.1);
    EXPECT_EQ(log.back(), "start 2 camera on");
    stages[2]->FinalizeSubGame(true);
    Run(1.95);
    EXPECT_EQ(log.back(), "start 2 camera on");
    Run(0.1);
    EXPECT_EQ(log.back(), "won");
    EXPECT_EQ(started, 3);
    EXPECT_EQ(finalized, 4);  // every report is told, the stray one too
}

TEST_F(IgloFlowTest, ASingleStageListEndsTwoSecondsAfterItsStage) {
    IgloBuildingSurvivorGame& game = Game(1);
    int gameFinalized = 0;
    SurvivorGame::OnGameFinalized.Subscribe([&] { ++gameFinalized; });
    game.Initialize({});
    stages[0]->FinalizeSubGame(true);
    EXPECT_EQ(gameFinalized, 1);
    Run(1.95);
    EXPECT_EQ(log, std::vector<std::string>{"start 0 camera off"});
    Run(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"start 0 camera off", "won"}));
}

// The saw: a clip of one second ending in the event the scene places there.
class SawTest : public IgloBuildingTest {
protected:
    SawTest() {
        engine::GameObject& rig = world.CreateGameObject("SawRig");
        animator = &rig.AddComponent<engine::Animator>();
        animator->controller(engine::ParseAnimatorController(R"({"states": [{"name": "Saw",
            "clip": {"length": 1.0, "events": [{"time": 1.0, "function": "OnSawAnimatorFinished"}]}}]})"));
        animator->enabled(false);
        saw = &rig.AddComponent<SawBehaviour>();
        Set(*saw, "SawBehaviour", "_sawAnimator", engine::Ref<engine::Animator>(animator));
        stage = &Make<CutIgloStoneSubGame>("Cut");
        stone = &Point("Stone", {0, 0, 0});
        Set(*stage, "CutIgloStoneSubGame", "_sawBehaviour", engine::Ref<SawBehaviour>(saw));
        Set(*stage, "CutIgloStoneSubGame", "_cuttedStoneTransform",
            engine::Ref<engine::Transform>(stone));
        Set(*stage, "CutIgloStoneSubGame", "_cuttedStoneLastTransform",
            engine::Ref<engine::Transform>(&Point("Rest", {2, 1, 0})));
        saw->OnSawFinished.Subscribe([this] { ++sawFinished; });
        stage->OnSubGameFinalized.Subscribe([this](bool s) { results.push_back(s); });
        stage->StartSubGame();
    }
    double ClipTime() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime; }

    engine::Animator* animator = nullptr;
    SawBehaviour* saw = nullptr;
    CutIgloStoneSubGame* stage = nullptr;
    engine::Transform* stone = nullptr;
    int sawFinished = 0;
    std::vector<bool> results;
};

TEST_F(SawTest, ManyShortPressesLoseNoProgressAndPressesAfterTheEndChangeNothing) {
    for (int press = 0; press < 19; ++press) {  // 19 × 3 frames held, each followed by a pause
        Press();
        Step(3);
        Release();
        Step(5);
    }
    EXPECT_NEAR(ClipTime(), 57.0 / 60.0, 1e-3);  // every held frame counted, no paused one
    EXPECT_FALSE(saw->isFinished());
    Press();
    Step(4);
    EXPECT_TRUE(saw->isFinished());
    EXPECT_EQ(sawFinished, 1);
    EXPECT_FALSE(animator->enabled());
    for (int press = 0; press < 3; ++press) {
        Press();
        Step(10);
        EXPECT_FALSE(animator->enabled());
        Release();
    }
    EXPECT_EQ(sawFinished, 1);
    Run(1.1);
    EXPECT_NEAR(stone->position().x, 2.0f, 1e-4f);  // the block has moved to its rest place
    EXPECT_TRUE(results.empty());
    Run(1.0);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// Polishing a block of four rough sides (weights 100) at 100 a second with a tool at the origin.
class PolishTest : public IgloBuildingTest {
protected:
    PolishTest() {
        auto& block = Make<engine::SkinnedMeshRenderer>("Block");
        block.sharedMesh(engine::ParseMesh(R"({"primitive": "box", "blendShapes": [
            {"size": [1.2, 1, 1]}, {"size": [1, 1.2, 1]}, {"size": [1, 1, 1.2]}, {"size": [1.1, 1.1, 1]}]})"));
        block.blendShapeWeights({100, 100, 100, 100});
        polisher = &Make<PolisherBehaviour>("Polisher");
        const char* names[] = {"One", "Two", "Three", "Four"};
        for (int i = 0; i < 4; ++i) {
            engine::Transform& area = Point(std::string("Area") + names[i], {0.1f * i, 0.2f, 0});
            Set(*polisher, "PolisherBehaviour", std::string("_area") + names[i] + "Transform",
                engine::Ref<engine::Transform>(&area));
            Set(*polisher, "PolisherBehaviour", std::string("_area") + names[i] + "EffectTransform",
                engine::Ref<engine::Transform>(&area));
            auto& element = Make<PolishIgloElement>(std::string("Side") + names[i]);
            Set(element, "PolishIgloElement", "_igloStoneSides", static_cast<IgloStoneSides>(i));
            element.ToggleElement(true);
            elements.push_back(&element);
        }
        effect = &world.CreateGameObject("Effect");
        Set(*polisher, "PolisherBehaviour", "_polishEffect",
            engine::Ref<engine::GameObject>(effect));
        stage = &Make<PolishIgloStoneSubGame>("Polish");
        Set(*stage, "PolishIgloStoneSubGame", "_skinnedMeshRenderer",
            engine::Ref<engine::SkinnedMeshRenderer>(&block));
        Set(*stage, "PolishIgloStoneSubGame", "_polisherBehaviour",
            engine::Ref<PolisherBehaviour>(polisher));
        Set(*stage, "PolishIgloStoneSubGame", "_polishSpeed", 100.0f);
        this->block = &block;
        PolishIgloStoneSubGame::OnPolishIgleStoneEnded.Subscribe([this] { ++ended; });
        stage->OnSubGameFinalized.Subscribe([this](bool) { ++finalized; });
        Step();  // the tool starts and hears releases
        stage->StartSubGame();
    }
    // Holds the side's button for `seconds` (the finger down on it is a game press), then lifts.
    void Hold(int side, double seconds) {
        elements[side]->OnPointerDown(nullptr);
        Press();
        Run(seconds);
        elements[side]->OnPointerUp(nullptr);
        Release();
        Step();
    }
    float Weight(int side) const { return block->GetBlendShapeWeight(side); }

    PolisherBehaviour* polisher = nullptr;
    engine::GameObject* effect = nullptr;
    engine::SkinnedMeshRenderer* block = nullptr;
    PolishIgloStoneSubGame* stage = nullptr;
    std::vector<PolishIgloElement*> elements;
    int ended = 0;
    int finalized = 0;
};

TEST_F(PolishTest, ReleasingKeepsTheSmoothingAndTheToolLeavesTheSide) {
    Hold(0, 0.5);
    const float kept = Weight(0);
    EXPECT_GT(kept, 0.0f);
    EXPECT_LT(kept, 100.0f);
    EXPECT_FALSE(polisher->IsPolishing());
    EXPECT_EQ(polisher->currentPolishTransform(), nullptr);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FLOAT_EQ(Weight(1), 100.0f);
    Hold(0, 0.15);  // the tool is still close: it gets there and scrubs a little
    EXPECT_LT(Weight(0), kept);
}

TEST_F(PolishTest, ThreeSidesEndTheStageOnceAndTheFourthButtonDoesNothingAfter) {
    for (int side : {2, 0, 3}) {
        Hold(side, 1.3);
        EXPECT_FLOAT_EQ(Weight(side), 0.0f) << side;
        EXPECT_FALSE(elements[side]->isActive()) << side;
    }
    EXPECT_EQ(stage->counter(), 3);
    Hold(1, 0.5);  // still within the closing second
    EXPECT_FLOAT_EQ(Weight(1), 100.0f);
    EXPECT_TRUE(elements[1]->isActive());  // untouched: the panel switches it off at the end
    EXPECT_EQ(ended, 0);
    Run(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(finalized, 1);
    Hold(1, 1.5);
    EXPECT_FLOAT_EQ(Weight(1), 100.0f);
    EXPECT_EQ(stage->counter(), 3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(finalized, 1);
}

// Construction with 38 slots: 35 standing, three to fill from a stack of 38 blocks.
class ConstructTest : public IgloBuildingTest {
protected:
    static constexpr int kSlots = ConstructIgloSubGame::kFirstFreeSlot + 3;

    ConstructTest() {
        placed = std::make_shared<engine::Material>();
        std::vector<engine::Ref<engine::MeshRenderer>> slotRefs;
        std::vector<engine::Ref<PlaceableIgleStoneBehaviour>> stack;
        for (int i = 0; i < kSlots; ++i) {
            auto& slot = Make<engine::MeshRenderer>("Slot" + std::to_string(i), {1.0f * i, 2, 0});
            slots.push_back(&slot);
            slotRefs.push_back(&slot);
            auto& block = Make<PlaceableIgleStoneBehaviour>("Stone" + std::to_string(i), {0, 0, 5});
            block.gameObject().AddComponent<engine::SkinnedMeshRenderer>();
            stack.push_back(&block);
            blocks.push_back(&block);
        }
        stage = &Make<ConstructIgloSubGame>("Construct");
        Set(*stage, "ConstructIgloSubGame", "_igloStoneRenderers", slotRefs);
        Set(*stage, "ConstructIgloSubGame", "_igloStackRenderers", stack);
        Set(*stage, "ConstructIgloSubGame", "_igloPlacedMaterial",
            std::shared_ptr<const engine::Material>(placed));
        stage->CacheIgloStoneRenderers();
        stage->OnIgloStonePlaced.Subscribe([this](int slot) { filled.push_back(slot); });
        stage->OnSubGameFinalized.Subscribe([this](bool s) { results.push_back(s); });
    }
    bool Flying(int i) const { return blocks[i]->transform().position().z < 5.0f; }

    ConstructIgloSubGame* stage = nullptr;
    std::vector<engine::MeshRenderer*> slots;
    std::vector<PlaceableIgleStoneBehaviour*> blocks;
    std::shared_ptr<engine::Material> placed;
    std::vector<int> filled;
    std::vector<bool> results;
};

TEST_F(ConstructTest, ShortPressesSendTheSameBlockAgainAndNoSlotIsFilledTwiceOrSkipped) {
    stage->StartSubGame();
    Press();  // the first block leaves with the press itself
    Step();
    EXPECT_TRUE(Flying(35));
    Step();  // 0.033 s: shorter than a block's step
    Release();
    Run(0.3);
    EXPECT_TRUE(filled.empty());
    EXPECT_NE(slots[35]->sharedMaterial(), placed);
    EXPECT_EQ(stage->count(), 35);
    EXPECT_FALSE(blocks[35]->SkinnedMeshRenderer->enabled());  // it landed all the same

    for (int frames : {3, 6, 2, 60}) {  // short and long presses, then a hold to the end
        Press();
        Step(frames);
        Release();
        Step(10);
    }
    EXPECT_EQ(filled, (std::vector<int>{35, 36, 37}));
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(slots[i]->sharedMaterial() == placed, i >= 35) << i;
    }
    EXPECT_NEAR(blocks[35]->transform().position().x, 35.0f, 1e-4f);
    EXPECT_EQ(results, std::vector<bool>{true});
    Press();  // over: nothing more leaves the stack
    Step(10);
    EXPECT_EQ(stage->count(), kSlots);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(ConstructTest, TheLastSlotReportsInTheStepThatFillsIt) {
    stage->StartSubGame();
    Press();
    int frames = 0;
    while (results.empty() && frames < 60) {
        Step();
        ++frames;
        EXPECT_EQ(results.empty(), filled.size() < 3u);
    }
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(stage->isConstructing());
}

TEST_F(ConstructTest, AnimatedModeTakesOnlyTheFirstPressAndSetsTriggerZeroTwoSecondsLater) {
    engine::Animator& hand = world.CreateGameObject("Hand").AddComponent<engine::Animator>();
    hand.controller(engine::ParseAnimatorController(R"({
        "parameters": [{"name": "0", "type": "trigger"}, {"name": "1", "type": "trigger"},
                       {"name": "2", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Build0"}, {"name": "Build1"}],
        "transitions": [{"from": "Idle", "to": "Build0", "conditions": [{"parameter": "0"}]},
                        {"from": "*", "to": "Build1", "conditions": [{"parameter": "1"}]}]})"));
    Set(*stage, "ConstructIgloSubGame", "_isAnimationConstructing", true);
    Set(*stage, "ConstructIgloSubGame", "_handAnimator", engine::Ref<engine::Animator>(&hand));
    stage->StartSubGame();
    EXPECT_TRUE(stage->isReadyToAnimate());
    Press();
    Release();
    EXPECT_FALSE(stage->isReadyToAnimate());
    EXPECT_FALSE(Flying(35));  // no block leaves in this mode
    Run(1.9);
    EXPECT_TRUE(hand.GetCurrentAnimatorStateInfo().IsName("Idle"));
    Run(0.2);
    EXPECT_TRUE(hand.GetCurrentAnimatorStateInfo().IsName("Build0"));
    EXPECT_EQ(stage->currentAnimationValue(), 1);
    for (int press = 0; press < 3; ++press) {
        Press();
        Release();
        Run(2.5);
    }
    EXPECT_TRUE(hand.GetCurrentAnimatorStateInfo().IsName("Build0"));
    EXPECT_EQ(stage->currentAnimationValue(), 1);
    EXPECT_TRUE(results.empty());
}

}  // namespace

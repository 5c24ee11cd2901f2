// The game frame built in code: initialisation and handler order, the hub, the input
// controller, the mini-game and stage bases, the singleton base and the scene names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Behaviours/CharacterFactory.h"
#include "Scripts/Behaviours/SubGame.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "core/AdvertisementManager.h"
#include "core/AnalyticsManager.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/DiamondManager.h"
#include "core/EventManager.h"
#include "core/ExtentionHelpers.h"
#include "core/GameManager.h"
#include "core/InputController.h"
#include "core/LevelManager.h"
#include "core/MonoSingleton.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/motion/VirtualCamera.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
std::vector<std::string>* gLog = nullptr;

// Managers that note their initialisation and the level events they hear.
struct NotingAnalytics : AnalyticsManager {
    void Initialize(::GameManager* gm) override {
        AnalyticsManager::Initialize(gm);
        gLog->push_back("init Analytics");
        gm->EventManager->OnStartGame.Subscribe(this, &NotingAnalytics::GameStarted);
        gm->EventManager->OnLevelFinished.Subscribe(this, &NotingAnalytics::LevelFinished);
    }
    void GameStarted() { gLog->push_back("Analytics.GameStarted"); }
    void LevelFinished(bool) { gLog->push_back("Analytics.LevelFinished"); }
};

struct NotingUi : UIManager {
    void Initialize(::GameManager* gm) override {
        UIManager::Initialize(gm);
        gLog->push_back("init UI");
        gm->EventManager->OnLevelFinished.Subscribe(this, &NotingUi::SetWinLosePanel);
    }
    void SetWinLosePanel(bool) { gLog->push_back("FinishPanel.SetWinLosePanel"); }
};

template <class Base>
struct Noting : Base {
    explicit Noting(std::string n) : name(std::move(n)) {}
    void Initialize(::GameManager* gm) override {
        Base::Initialize(gm);
        gLog->push_back("init " + name);
    }
    std::string name;
};

struct NotingLevels : LevelManager {
    void Initialize(::GameManager* gm) override {
        CustomBehaviour::Initialize(gm);
        gLog->push_back("init Level");
        gm->EventManager->OnStartGame.Subscribe(this, &NotingLevels::Started);
    }
    void Started() { gLog->push_back("LevelManager.StartGame"); }
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }

    GameManager& BuildGameScene() {
        engine::World::BuildScope scope(world);
        auto& root = world.CreateGameObject("GameManager");
        auto& gm = root.AddComponent<GameManager>();
        auto add = [&](auto& component) { return &component; };
        gm.EventManager = add(world.CreateGameObject("Hub").AddComponent<EventManager>());
        gm.UIManager = add(world.CreateGameObject("UI").AddComponent<NotingUi>());
        gm.AudioManager =
            add(world.CreateGameObject("Audio").AddComponent<Noting<AudioManager>>("Audio"));
        gm.CameraManager =
            add(world.CreateGameObject("Camera").AddComponent<Noting<CameraManager>>("Camera"));
        gm.LevelManager = add(world.CreateGameObject("Level").AddComponent<NotingLevels>());
        gm.DiamondManager =
            add(world.CreateGameObject("Diamond").AddComponent<Noting<DiamondManager>>("Diamond"));
        gm.Analytics = add(world.CreateGameObject("Analytics").AddComponent<NotingAnalytics>());
        gm.Advertisements = add(world.CreateGameObject("Ads").AddComponent<AdvertisementManager>());
        gm.Inputs =
            add(world.CreateGameObject("Input").AddComponent<Noting<InputController>>("Input"));
        return gm;
    }

    engine::World world;
    std::vector<std::string> log;
};

TEST_F(FrameTest, ManagersInitialiseInTheFixedOrderWhichFixesTheHandlerOrder) {
    GameManager& gm = BuildGameScene();
    EXPECT_EQ(log, (std::vector<std::string>{"init UI", "init Audio", "init Camera", "init Level",
                                             "init Diamond", "init Analytics", "init Input"}));
    log.clear();
    world.Step(kDt);  // the game manager's Start raises start-game
    EXPECT_EQ(log, (std::vector<std::string>{"LevelManager.StartGame", "Analytics.GameStarted"}));
    log.clear();
    gm.EventManager->LevelFailed();
    EXPECT_EQ(log,
              (std::vector<std::string>{"FinishPanel.SetWinLosePanel", "Analytics.LevelFinished"}));
}

TEST_F(FrameTest, HubRaiseOperationsRaiseExactlyTheirEvent) {
    auto& hub = world.CreateGameObject("Hub").AddComponent<EventManager>();
    hub.LevelCompleted();  // nobody listens yet: nothing happens
    std::vector<std::string> seen;
    hub.OnLevelFinished.Subscribe([&](bool s) { seen.push_back(s ? "won" : "lost"); });
    hub.OnAddDiamond.Subscribe([&](int v, bool t, bool i) {
        seen.push_back("add " + std::to_string(v) + (t ? " text" : "") + (i ? " icon" : ""));
    });
    hub.OnChangeDiamondAmount.Subscribe(
        [&](int v) { seen.push_back("total " + std::to_string(v)); });
    hub.OnLevelStarted.Subscribe([&] { seen.push_back("started"); });
    hub.OnLevelRestarted.Subscribe([&] { seen.push_back("restarted"); });
    hub.LevelCompleted();
    hub.LevelFailed();
    hub.AddDiamond(-20, true, false);
    hub.ChangeDiamondAmount(80);
    hub.StartLevel();
    hub.RestartLevel();
    EXPECT_EQ(seen, (std::vector<std::string>{"won", "lost", "add -20 text", "total 80", "started",
                                              "restarted"}));
}

class InputControllerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        world.CreateGameObject("Input").AddComponent<InputController>();
        InputController::OnPressPerformed.Subscribe([this] { log.push_back("press"); });
        InputController::OnPressCancelled.Subscribe([this] { log.push_back("release"); });
        InputController::OnDragVector.Subscribe([this](glm::vec2 v) {
            log.push_back("vector " + std::to_string(int(v.x)) + "," + std::to_string(int(v.y)));
        });
        InputController::OnDragPosition.Subscribe([this](glm::vec2 p) {
            log.push_back("at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        });
    }
    void Frame(std::vector<engine::InputEvent> events = {}) {
        for (auto& e : events) {
            world.System<engine::Input>().Push(std::move(e));
        }
        world.Step(kDt);
    }
};

TEST_F(InputControllerTest, PressDragAndReleaseRaiseTheFourEvents) {
    using engine::InputEvent;
    Frame({InputEvent::Down({100, 200})});
    EXPECT_EQ(log, (std::vector<std::string>{"press", "vector 0,0", "at 100,200"}));
    log.clear();
    Frame({InputEvent::Move({150, 100})});  // (50, -100) pixels is (1, -2) scaled
    EXPECT_EQ(log, (std::vector<std::string>{"vector 1,-2", "at 150,100"}));
    log.clear();
    Frame();  // held still: a zero vector every frame
    EXPECT_EQ(log, (std::vector<std::string>{"vector 0,0", "at 150,100"}));
    log.clear();
    Frame({InputEvent::Up()});
    EXPECT_EQ(log, (std::vector<std::string>{"release"}));
}

TEST_F(InputControllerTest, DeactivatedInputMissesTheReleaseAndDragResumesAfterwards) {
    using engine::InputEvent;
    Frame({InputEvent::Down({100, 100})});
    InputController::IsInputDeactivated(true);
    log.clear();
    Frame({InputEvent::Move({300, 300})});
    Frame({InputEvent::Up()});
    EXPECT_TRUE(log.empty());
    InputController::IsInputDeactivated(false);
    Frame();  // still dragging, measured from the last frame before deactivation
    EXPECT_EQ(log, (std::vector<std::string>{"vector 4,4", "at 300,300"}));
}

TEST_F(InputControllerTest, AReleaseIsReportedWhenItsPressWasNotSeen) {
    using engine::InputEvent;
    InputController::IsInputDeactivated(true);
    Frame({InputEvent::Down({10, 10})});
    InputController::IsInputDeactivated(false);
    Frame({InputEvent::Up()});
    EXPECT_EQ(log, (std::vector<std::string>{"release"}));
}

struct PlainGame : SurvivorGame {};

TEST_F(FrameTest, MiniGameResultArrivesOnALaterFrameAndFinalizeAlwaysRaises) {
    auto& game = world.CreateGameObject("Game").AddComponent<PlainGame>();
    int finalized = 0;
    SurvivorGame::OnGameFinalized.Subscribe([&] { ++finalized; });
    std::vector<bool> results;
    game.OnSurvivorGameEnded.Subscribe([&](bool s) { results.push_back(s); });
    game.FinalizeGame();
    game.FinalizeGame();
    EXPECT_EQ(finalized, 2);
    game.SurvivorGameEndedSuccess(0);
    EXPECT_TRUE(results.empty());
    world.Step(kDt);
    EXPECT_EQ(results, std::vector<bool>{true});
}

struct Stage : SubGame {
    void InitializeSubGame() override {
        gLog->push_back(std::string("start, camera ") +
                        (_virtualCamera->gameObject().activeSelf() ? "on" : "off"));
    }
    void Camera(engine::VirtualCamera& c) { _virtualCamera = c; }
};

TEST_F(FrameTest, DelayedStageStartSwitchesItsCameraOnThenStarts) {
    auto& view = world.CreateGameObject("View").AddComponent<engine::VirtualCamera>();
    view.gameObject().SetActive(false);
    auto& stage = world.CreateGameObject("Stage").AddComponent<Stage>();
    stage.Camera(view);
    stage.InitializeSubGame();  // a direct start leaves the camera alone
    stage.InitializeSubGameDelay(2);
    for (int i = 0; i < 119; ++i) {
        world.Step(kDt);
    }
    EXPECT_EQ(log, std::vector<std::string>{"start, camera off"});
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"start, camera off", "start, camera on"}));
}

struct Solo : MonoSingleton<Solo> {
    static constexpr const char* kTypeName = "Solo";
};

TEST_F(FrameTest, MonoSingletonCreatesOnePersistentObjectAndStartsOverAfterItsDestruction) {
    EXPECT_FALSE(Solo::IsCreated());
    Solo* first = Solo::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Solo::IsCreated());
    EXPECT_EQ(Solo::Instance(), first);
    EXPECT_EQ(first->gameObject().name(), "Solo");
    EXPECT_EQ(&first->gameObject().scene(), &world.persistentScene());
    EXPECT_EQ(world.FindObjectsOfType<Solo>().size(), 1u);

    world.Destroy(&first->gameObject());
    world.Step(kDt);
    EXPECT_FALSE(Solo::IsCreated());
    // A T already in the scene is found, not made, and keeps its scene.
    auto& placed = world.CreateGameObject("Placed").AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), &placed);
    EXPECT_EQ(&placed.gameObject().scene(), &world.activeScene());
}

// Without a fixture world: the teardown under test would also empty the fixture's events.
TEST(WorldTeardownTest, ForgetsTheSingletonsAndActivatesInputAgain) {
    {
        engine::World world;
        ASSERT_NE(Solo::Instance(), nullptr);
        InputController::IsInputDeactivated(true);
    }
    EXPECT_FALSE(Solo::IsCreated());
    EXPECT_FALSE(InputController::IsInputDeactivated());

    engine::World next;
    Solo* fresh = Solo::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->world(), &next);
}

TEST_F(FrameTest, CachedLookupsFindLateComponentsAndForgetDestroyedOnes) {
    auto& hub = world.CreateGameObject("Hub").AddComponent<EventManager>();
    EXPECT_EQ(hub.AudioSource(), nullptr);  // nothing yet: empty, and asked again next time
    auto& source = hub.gameObject().AddComponent<engine::AudioSource>();
    EXPECT_EQ(hub.AudioSource(), &source);

    world.Destroy(&source);
    world.Step(kDt);
    auto& replacement = hub.gameObject().AddComponent<engine::AudioSource>();
    EXPECT_EQ(hub.AudioSource(), &replacement);  // the dead one is not returned

    EXPECT_EQ(hub.Text(), nullptr);
    auto& label = world.CreateGameObject("Label", &hub.transform()).AddComponent<engine::Text>();
    EXPECT_EQ(hub.Text(), nullptr);  // only on the object itself
    EXPECT_EQ(hub.ChildText(), &label);
    EXPECT_EQ(hub.Transform(), &hub.transform());
}

TEST(SceneNamesTest, OnlyTheGameSceneHasAName) {
    using ProjectConstants::Scenes;
    EXPECT_EQ(ExtentionHelpers::GetName(Scenes::Game), "Game");
    EXPECT_EQ(ProjectConstants::SceneNames::GetSceneName(Scenes::Init), "InvalidScene");
    EXPECT_EQ(ProjectConstants::SceneNames::GetSceneName(Scenes::END), "InvalidScene");
    EXPECT_EQ(ProjectConstants::SceneNames::GetSceneName(static_cast<Scenes>(-1)), "InvalidScene");
}

TEST_F(FrameTest, CharacterFactoryGivesNothingForAnUnknownKind) {
    auto& factory = world.CreateGameObject("F").AddComponent<CharacterFactory>();
    EXPECT_EQ(factory.GetCharacter(static_cast<CharacterType>(7)), nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;

std::vector<std::string>* gLog = nullptr;

struct Logger : Component {
    explicit Logger(std::string name) : tagName(std::move(name)) {}
    std::string tagName;
    void Note(const std::string& what) { gLog->push_back(tagName + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    Logger& Add(GameObject& go, const std::string& name) { return go.AddComponent<Logger>(name); }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceThenStartBeforeTheFirstUpdate) {
    World world;
    GameObject& go = world.CreateGameObject("a");
    Add(go, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                             "a.LateUpdate"}));
}

TEST_F(LifecycleTest, TreeBuiltInAScopeWakesWholeBeforeAnyStart) {
    World world;
    {
        World::BuildScope scope(world);
        GameObject& root = world.CreateGameObject("root");
        Add(root, "root");
        GameObject& child = world.CreateGameObject("child", &root.transform());
        Add(child, "child");
        EXPECT_TRUE(log.empty());  // nothing wakes until the tree is finished
    }
    EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                             "child.OnEnable"}));
    log.clear();
    world.Step(kDt);
    EXPECT_EQ(log,
              (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update",
                                        "root.LateUpdate", "child.LateUpdate"}));
}

struct Spawner : Component {
    bool spawned = false;
    void Update() override {
        if (!spawned) {
            spawned = true;
            world().CreateGameObject("late").AddComponent<Logger>("late");
        }
    }
};

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    World world;
    world.CreateGameObject("spawner").AddComponent<Spawner>();
    world.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    log.clear();
    world.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsSleepUntilActivated) {
    World world;
    GameObject& go = world.CreateGameObject("a");
    go.SetActive(false);
    Logger& l = Add(go, "a");
    world.Step(kDt);
    EXPECT_TRUE(log.empty());
    go.SetActive(true);
    world.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                             "a.LateUpdate"}));
    log.clear();
    l.enabled(false);
    world.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    World world;
    GameObject& parent = world.CreateGameObject("p");
    Add(parent, "p");
    GameObject& child = world.CreateGameObject("c", &parent.transform());
    Add(child, "c");
    world.Step(kDt);
    log.clear();

    Ref<GameObject> parentRef = parent;
    Ref<Logger> childLogger = child.GetComponent<Logger>();
    world.Destroy(&parent);
    EXPECT_TRUE(parentRef);  // still there until the flush
    world.Step(kDt);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childLogger);
    // Still updated in the frame it was destroyed in; freed at the end of it.
    EXPECT_EQ(log, (std::vector<std::string>{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                                             "c.OnDisable", "c.OnDestroy", "p.OnDisable",
                                             "p.OnDestroy"}));
}

TEST_F(LifecycleTest, SceneLoadsOnALaterFrameAndPersistentObjectsSurvive) {
    World world;
    world.SetSceneLoader([](Scene& scene) {
        scene.CreateGameObject("from-" + scene.name());
        return true;
    });
    GameObject& keeper = world.CreateGameObject("keeper");
    world.DontDestroyOnLoad(keeper);
    Ref<GameObject> doomed = world.CreateGameObject("doomed");
    std::vector<std::string> loaded;
    world.sceneLoaded.Subscribe([&](const std::string& name) { loaded.push_back(name); });

    world.LoadSceneAsync("Game");
    EXPECT_EQ(world.FindGameObject("from-Game"), nullptr);
    world.Step(kDt);
    EXPECT_NE(world.FindGameObject("from-Game"), nullptr);
    EXPECT_NE(world.FindGameObject("keeper"), nullptr);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(loaded, std::vector<std::string>{"Game"});
    EXPECT_EQ(world.activeScene().name(), "Game");
}

struct Marker : Component {};

TEST_F(LifecycleTest, FindObjectOfTypeSeesOnlyActiveObjects) {
    World world;
    GameObject& hidden = world.CreateGameObject("hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
    GameObject& shown = world.CreateGameObject("shown");
    Marker& m = shown.AddComponent<Marker>();
    EXPECT_EQ(world.FindObjectOfType<Marker>(), &m);
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1u);
}

struct PauseProbe : Component {
    std::vector<int> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? 1 : 0); }
    void OnApplicationQuit() override { seen.push_back(9); }
};

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponents) {
    World world;
    auto& probe = world.CreateGameObject("p").AddComponent<PauseProbe>();
    world.NotifyApplicationPause(true);
    world.NotifyApplicationPause(false);
    world.NotifyApplicationQuit();
    EXPECT_EQ(probe.seen, (std::vector<int>{1, 0, 9}));
}

// The order of one frame, as World.h documents it.
struct FrameProbe : Component {
    void FixedUpdate() override { gLog->push_back("FixedUpdate"); }
    void Start() override { gLog->push_back("Start"); }
    void Update() override {
        gLog->push_back("Update");
        if (!started) {
            started = true;
            StartCoroutine(Next());
        }
    }
    void LateUpdate() override { gLog->push_back("LateUpdate"); }
    void OnDestroy() override { gLog->push_back("OnDestroy"); }
    Co Next() {
        co_await NextFrame{};
        gLog->push_back("coroutine");
        world().Destroy(&gameObject());
    }
    bool started = false;
};

struct SystemProbe : WorldSystem {
    using WorldSystem::WorldSystem;
    void PollInput() override { gLog->push_back("PollInput"); }
    void RoutePointer() override { gLog->push_back("RoutePointer"); }
    void FixedStep(float) override { gLog->push_back("FixedStep"); }
    void AdvanceTweens() override { gLog->push_back("AdvanceTweens"); }
    void AdvanceAnimators() override { gLog->push_back("AdvanceAnimators"); }
    void LateStep() override { gLog->push_back("LateStep"); }
    void EndOfFrame() override { gLog->push_back("EndOfFrame"); }
    void Render() override { gLog->push_back("Render"); }
};

TEST_F(LifecycleTest, FrameOrder) {
    World world;
    world.AddSystem<SystemProbe>();
    world.CreateGameObject("probe").AddComponent<FrameProbe>();
    world.Step(0.02f);
    log.clear();
    world.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"PollInput", "RoutePointer", "FixedUpdate",
                                             "FixedStep", "Update", "coroutine", "AdvanceTweens",
                                             "AdvanceAnimators", "LateUpdate", "LateStep",
                                             "OnDestroy", "EndOfFrame", "Render"}));
}

struct FixedCounter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    World world;
    auto& counter = world.CreateGameObject("probe").AddComponent<FixedCounter>();
    world.Step(0.0f);  // started
    world.time().timeScale = 0.5f;
    for (int i = 0; i < 8; ++i) {
        world.Step(0.02f);  // 0.08 s of scaled time: four fixed steps of 0.02 s
    }
    EXPECT_EQ(counter.steps, 4);
}

}  // namespace
}  // namespace engine

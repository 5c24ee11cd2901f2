#include "app/startup/AppInitializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/run/GameScenes.h"
#include "app/run/RunSupport.h"
#include "app/startup/AppManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/LateFiles.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/system/DataFolder.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Reachability.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/Kalder.h"
#include "tests/engine/system/TempFolder.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
using Step = AppInitializer::InitializeState;

class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        engine::DataFolder::Set(folder.path);
        engine::PreferenceStore::SetCurrent(&prefs);
        engine::Reachability::SetOverride(true);
        world.emplace();
        GameScenes::Install(*world, FF_ASSETS_DIR);
        world->System<engine::Input>();
    }
    ~StartupTest() override {
        world.reset();
        engine::Resources::Clear();
        engine::Reachability::SetOverride(std::nullopt);
        engine::PreferenceStore::SetCurrent(nullptr);
        engine::DataFolder::Set({});
    }

    static bool AllDone(const AppInitializer& init) {
        return init.IsStepDone(Step::GameConfigs) && init.IsStepDone(Step::UserData) &&
               init.IsStepDone(Step::GameStoreData);
    }

    engine::testing::TempFolder folder;
    engine::PreferenceStore prefs;
    std::optional<engine::World> world;
};

TEST_F(StartupTest, TheGameSceneComesTwoSecondsAfterTheStepsWithOneSdkObject) {
    std::optional<double> gameLoaded;
    world->sceneLoaded.Subscribe([&](const std::string& name) {
        if (name == "Game") {
            gameLoaded = world->time().time;
        }
    });
    ASSERT_TRUE(world->LoadSceneNow("Init"));
    std::optional<double> stepsDone;
    for (int frame = 0; frame < 300 && !gameLoaded; ++frame) {
        world->Step(kDt);
        const AppInitializer* init = world->FindObjectOfType<AppInitializer>();
        if (!stepsDone && init && AllDone(*init)) {
            stepsDone = world->time().time;
        }
    }
    ASSERT_TRUE(stepsDone);
    ASSERT_TRUE(gameLoaded);
    EXPECT_LT(*stepsDone, 0.1);  // the three steps take a few frames
    EXPECT_GE(*gameLoaded - *stepsDone, 2.0);
    EXPECT_LT(*gameLoaded - *stepsDone, 2.1);

    world->Step(kDt);
    EXPECT_EQ(world->FindObjectOfType<AppInitializer>(), nullptr);  // gone with its scene
    ASSERT_NE(world->FindObjectOfType<GameManager>(), nullptr);
    ASSERT_EQ(world->FindObjectsOfType<Kalder>().size(), 1u);
    EXPECT_EQ(Kalder::Instance(), world->FindObjectOfType<Kalder>());
    EXPECT_EQ(&Kalder::Instance()->gameObject().scene(), &world->persistentScene());
    EXPECT_NE(Kalder::Instance()->adMediation(), nullptr);
    EXPECT_EQ(world->FindObjectsOfType<AppManager>().size(), 1u);
    ASSERT_EQ(world->FindObjectsOfType<AdManager>().size(), 1u);
    EXPECT_EQ(AdManager::Instance()->adStatus.size(), 3u);
    EXPECT_EQ(Kalder::Instance()->KOnRewardedDismiss.size(), 1u);  // the ad manager listens
}

// Notes, when the SDK object is made, whether the settings store was open by then.
struct ConfigProbe : engine::Component {
    static void Reflect(engine::TypeBuilder<ConfigProbe>&) {}
    static inline std::optional<bool> storeWasOpen;
    void Awake() override { storeWasOpen = AppManager::Config != nullptr; }
};

TEST_F(StartupTest, TheSettingsStoreIsOpenBeforeTheSdkObjectIsMade) {
    engine::TypeRegistry::Instance().Register<ConfigProbe>("ConfigProbe");
    ConfigProbe::storeWasOpen.reset();
    auto& init = world->CreateGameObject("AppInitializer").AddComponent<AppInitializer>();
    init.orvantaSDKPrefab = engine::Template::Parse(
        R"({"name": "OrvantaSDK", "components": [{"type": "Kalder"}, {"type": "ConfigProbe"}]})",
        "sdk-probe");
    ASSERT_NE(init.orvantaSDKPrefab, nullptr);
    world->Step(kDt);
    ASSERT_TRUE(ConfigProbe::storeWasOpen);
    EXPECT_TRUE(*ConfigProbe::storeWasOpen);
    ASSERT_NE(world->FindGameObject("OrvantaSDK"), nullptr);
    EXPECT_EQ(&world->FindGameObject("OrvantaSDK")->scene(), &world->persistentScene());
}

// The game's first level load frees unused assets first; what the data check read at start stays,
// so the player does not wait for the level to be read and checked a second time.
TEST_F(StartupTest, WhatTheDataCheckReadOutlastsFreeingUnusedAssets) {
    std::ostringstream err;
    ASSERT_TRUE(StartFirstScene(*world, "Init", err)) << err.str();
    const engine::Template* level = engine::Template::Load("Levels/Level1").get();
    ASSERT_NE(level, nullptr);
    engine::Resources::UnloadUnused();
    EXPECT_EQ(engine::Template::Load("Levels/Level1").get(), level);
}

// Each scene a run goes through is read before anything starts: a fault in either stops it. The
// music is needed there too, unless the run was told that it comes late (the browser's).
std::vector<std::string> MusicFiles(const std::filesystem::path& root) {
    std::vector<std::string> music;
    for (const auto& entry : std::filesystem::directory_iterator(root / "Sounds")) {
        if (entry.path().filename().string().starts_with("Music")) {
            music.push_back("Sounds/" + entry.path().filename().string());
        }
    }
    return music;
}

TEST(StartupData, TheDataCheckCoversTheStartupAndTheGameScene) {
    const auto noMusic = [](const std::filesystem::path& root) {
        for (const std::string& music : MusicFiles(root)) {
            std::filesystem::remove(root / music);
        }
    };
    struct Case {
        std::function<void(const std::filesystem::path&)> change;
        bool musicComesLate;
        bool fails;
    };
    const Case cases[] = {
        {[](const std::filesystem::path&) {}, false, false},  // the shipped data
        {[](const std::filesystem::path& root) {
             std::filesystem::remove(root / "SDK/OrvantaSDK.json");
         },
         false, true},
        {[](const std::filesystem::path& root) {
             engine::testing::WriteBytes(root / "Scenes/Game.json",
                                         R"({"objects": [{"name": "GameManager",
                                            "components": [{"type": "GameManager"}]}]})");
         },
         false, true},
        {noMusic, false, true},
        {noMusic, true, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        engine::testing::TempFolder assets;
        std::filesystem::copy(FF_ASSETS_DIR, assets.path, std::filesystem::copy_options::recursive);
        for (const std::string& music : MusicFiles(assets.path)) {
            if (cases[i].musicComesLate) {
                engine::LateFiles::Expect(music);
            }
        }
        cases[i].change(assets.path);
        {
            engine::World world;
            ASSERT_EQ(GameScenes::Install(world, assets.path), "Init");
            EXPECT_EQ(GameScenes::CheckData("Init") > 0, cases[i].fails) << "case " << i;
        }
        engine::LateFiles::Clear();
        engine::Resources::Clear();
    }
}

}  // namespace

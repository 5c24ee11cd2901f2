#include "app/startup/AppManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "app/startup/AppSettings.h"
#include "engine/core/World.h"
#include "engine/system/DataFolder.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Reachability.h"
#include "sdk/store/KeppaPersistentPath.h"
#include "tests/engine/system/LogCapture.h"
#include "tests/engine/system/TempFolder.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class AppManagerTest : public ::testing::Test {
protected:
    AppManagerTest() {
        engine::DataFolder::Set(folder.path);
        engine::PreferenceStore::SetCurrent(&prefs);
        world.emplace();
    }
    ~AppManagerTest() override {
        world.reset();
        engine::Reachability::SetOverride(std::nullopt);
        engine::PreferenceStore::SetCurrent(nullptr);
        engine::DataFolder::Set({});
    }

    std::filesystem::path StoreFile() const { return folder.path / "AppSettings.keppa"; }
    // Writes a settings payload as another build might have left it.
    void Store(const std::function<void(Orvanta::Keppa&)>& fill) {
        const auto store = Orvanta::Keppa::PersistentPath("AppSettings", nullptr);
        fill(*store);
        store->Save();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) {
            world->Step(kDt);
        }
    }

    engine::testing::TempFolder folder;
    engine::PreferenceStore prefs;
    engine::testing::LogCapture log;
    std::optional<engine::World> world;

    bool Logged(const std::string& text) const {
        for (const auto& line : log.lines) {
            if (line.second.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(AppManagerTest, AFirstRunFindsNoStoreAndLeavesAnEmptyOneAtThePause) {
    ASSERT_FALSE(std::filesystem::exists(StoreFile()));
    AppManager::Instance()->Initialize();
    EXPECT_TRUE(AppSettings::BannerAdEnabled);
    EXPECT_TRUE(AppSettings::RewardedAdEnabled);
    EXPECT_TRUE(AppSettings::InterstitialAdEnabled);
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));

    world->NotifyApplicationPause(false);  // a resume saves nothing
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
    world->NotifyApplicationPause(true);
    EXPECT_EQ(std::filesystem::file_size(StoreFile()), 352u);
    EXPECT_TRUE(Orvanta::Keppa::PersistentPath("AppSettings", nullptr)->hashtable.empty());
}

struct StoredSwitches {
    const char* name;
    std::function<void(Orvanta::Keppa&)> fill;  // nullptr: a corrupt file
    bool banner, rewarded, interstitial;
    const char* logged;  // a warning that must appear, or ""
};

class AppManagerSwitches : public AppManagerTest,
                           public ::testing::WithParamInterface<StoredSwitches> {};

TEST_P(AppManagerSwitches, AreReadFromTheStore) {
    const StoredSwitches& c = GetParam();
    if (c.fill) {
        Store(c.fill);
    } else {
        engine::testing::WriteBytes(StoreFile(), std::string(352, 'x'));
    }
    AppManager::Instance()->Initialize();
    EXPECT_EQ(AppSettings::BannerAdEnabled, c.banner);
    EXPECT_EQ(AppSettings::RewardedAdEnabled, c.rewarded);
    EXPECT_EQ(AppSettings::InterstitialAdEnabled, c.interstitial);
    if (*c.logged) {
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
    }
}

INSTANTIATE_TEST_SUITE_P(
    App, AppManagerSwitches,
    ::testing::Values(StoredSwitches{"BannerOff",
                                     [](Orvanta::Keppa& k) { k.Set("Banner_Ads_Enabled", false); },
                                     false, true, true, ""},
                      StoredSwitches{"AllOff",
                                     [](Orvanta::Keppa& k) {
                                         k.Set("Banner_Ads_Enabled", false);
                                         k.Set("Rewarded_Ads_Enabled", false);
                                         k.Set("Interstitial_Ads_Enabled", false);
                                     },
                                     false, false, false, ""},
                      StoredSwitches{"CorruptFile", nullptr, true, true, true, "CorruptedFile"},
                      // A switch of the wrong type does not stop the start-up: it counts as on.
                      StoredSwitches{"WrongType",
                                     [](Orvanta::Keppa& k) { k.Set("Rewarded_Ads_Enabled", 0); },
                                     true, true, true, "Rewarded_Ads_Enabled"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppManagerTest, GoingOfflineIsNoticedAtTheNextCheck) {
    engine::Reachability::SetOverride(false);
    AppManager* app = AppManager::Instance();
    Run(1.9);
    EXPECT_EQ(app->State, AppState::ONLINE);  // before the first check
    Run(0.2);
    EXPECT_EQ(app->State, AppState::OFFLINE);
    engine::Reachability::SetOverride(true);
    Run(1.7);
    EXPECT_EQ(app->State, AppState::OFFLINE);
    Run(0.3);
    EXPECT_EQ(app->State, AppState::ONLINE);
}

TEST_F(AppManagerTest, AStoreThatCannotBeWrittenCostsTheSettingsNotTheGame) {
    AppManager::Instance()->Initialize();
    std::filesystem::create_directory(StoreFile());  // a folder where the file should go
    EXPECT_NO_THROW(world->NotifyApplicationQuit());
    EXPECT_TRUE(Logged("AppSettings: the store was not saved"));
}

}  // namespace

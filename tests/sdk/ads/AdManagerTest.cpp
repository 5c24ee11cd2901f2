#include "sdk/ads/AdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdControls.h"
#include "sdk/ads/AdEnvironment.h"
#include "tests/sdk/ads/AdsFixture.h"

namespace {

using AdType = AdManager::AdType;
using Strings = std::vector<std::string>;

// The application's side, as plain switches.
struct FakeEnvironment : AdEnvironment {
    bool online = true;
    bool banner = true, rewarded = true, interstitial = true;

    bool Online() const override { return online; }
    bool BannerAdEnabled() const override { return banner; }
    bool RewardedAdEnabled() const override { return rewarded; }
    bool InterstitialAdEnabled() const override { return interstitial; }
};

class AdManagerTest : public AdsFixture {
protected:
    void SetUp() override {
        MakeFacade();
        AdManager::Environment(&environment);
        ads = AdManager::Instance();
        Step();  // the manager's start step
        adapter->calls.clear();
    }

    void TearDown() override { AdManager::Environment(nullptr); }

    void Online(bool online) { environment.online = online; }
    int Pending(AdType type) const {
        return static_cast<int>(std::count(ads->adRequests.begin(), ads->adRequests.end(), type));
    }

    FakeEnvironment environment;
    AdManager* ads = nullptr;
};

// One load rule for all three kinds: online, the kind switched on, and none of it pending.
struct LoadCase {
    const char* name;
    AdType type;
    bool online;
    bool enabled;
    int calls;  // load requests made in a row
    int sent;   // how many reached the adapter
};

class AdManagerLoads : public AdManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdManagerLoads, SendOnlyWhatTheRuleLetsThrough) {
    const LoadCase& c = GetParam();
    Online(c.online);
    bool* switches[] = {&environment.banner, &environment.rewarded, &environment.interstitial};
    *switches[static_cast<int>(c.type)] = c.enabled;
    const char* adapterCall[] = {"LoadBanner", "LoadRewarded", "LoadInterstitial"};
    for (int i = 0; i < c.calls; ++i) {
        switch (c.type) {
            case AdType::Banner:
                ads->LoadBanner();
                break;
            case AdType::Rewarded:
                ads->LoadRewardedVideo();
                break;
            case AdType::Interstitial:
                ads->LoadInterstitial();
                break;
        }
    }
    EXPECT_EQ(adapter->Count(adapterCall[static_cast<int>(c.type)]), c.sent);
    EXPECT_EQ(Pending(c.type), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdManagerLoads,
    ::testing::Values(LoadCase{"BannerTwiceSendsOne", AdType::Banner, true, true, 2, 1},
                      LoadCase{"InterstitialTwiceSendsOne", AdType::Interstitial, true, true, 2, 1},
                      LoadCase{"RewardedTwiceSendsOne", AdType::Rewarded, true, true, 2, 1},
                      LoadCase{"BannerSwitchedOff", AdType::Banner, true, false, 1, 0},
                      LoadCase{"InterstitialSwitchedOff", AdType::Interstitial, true, false, 2, 0},
                      LoadCase{"RewardedSwitchedOff", AdType::Rewarded, true, false, 2, 0},
                      LoadCase{"RewardedOffline", AdType::Rewarded, false, true, 1, 0},
                      LoadCase{"InterstitialOffline", AdType::Interstitial, false, true, 1, 0},
                      LoadCase{"BannerOffline", AdType::Banner, false, true, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, ReadinessFollowsTheFacadeAndSettlesPendingRequests) {
    ads->LoadInterstitial();
    adapter->Events().IOnInterstitialReady.Raise("net", 1.5);
    EXPECT_TRUE(ads->IsReady(AdType::Interstitial));
    EXPECT_EQ(Pending(AdType::Interstitial), 1);
    adapter->Events().IOnInterstitialDismiss.Raise();
    EXPECT_FALSE(ads->IsReady(AdType::Interstitial));
    EXPECT_EQ(Pending(AdType::Interstitial), 0);
    EXPECT_EQ(adapter->Count("LoadInterstitial"), 1);  // a dismissed interstitial is not reloaded

    ads->LoadBanner();
    adapter->Events().IOnBannerFail.Raise("no fill");
    ads->LoadBanner();  // the failed banner still counts as pending
    EXPECT_EQ(adapter->Count("LoadBanner"), 1);
    ads->HideBanner();
    ads->LoadBanner();
    EXPECT_EQ(adapter->Count("LoadBanner"), 2);

    adapter->interstitialReady = true;
    ads->LoadInterstitial();
    adapter->Events().IOnInterstitialFailToShow.Raise("busy");
    EXPECT_TRUE(ads->IsReady(AdType::Interstitial));  // as the facade says
    EXPECT_EQ(Pending(AdType::Interstitial), 0);
}

TEST_F(AdManagerTest, AClosedRewardedVideoIsReloadedOnlyWhileOnline) {
    ads->LoadRewardedVideo();
    adapter->Events().IOnRewardedReady.Raise("net", 2.0);
    adapter->Events().IOnRewardedDismiss.Raise();
    EXPECT_EQ(adapter->Count("LoadRewarded"), 2);
    EXPECT_EQ(Pending(AdType::Rewarded), 1);

    adapter->Events().IOnRewardedReady.Raise("net", 2.0);
    Online(false);
    adapter->Events().IOnRewardedDismiss.Raise();
    EXPECT_FALSE(ads->IsReady(AdType::Rewarded));
    EXPECT_EQ(adapter->Count("LoadRewarded"), 2);
    EXPECT_EQ(Pending(AdType::Rewarded), 0);
}

TEST_F(AdManagerTest, ShowsGoToTheFacadeOnlyWhenReady) {
    ads->ShowRewardedVideo(Logged("grant"), Logged("dismiss"));
    ads->ShowInterstitial(Logged("inter"));
    ads->ShowInterstitial(nullptr);  // nothing to tell
    EXPECT_EQ(log, (Strings{"grant(false) ts=1", "dismiss(false) ts=1", "inter(false) ts=1"}));
    EXPECT_EQ(adapter->Count("ShowRewarded"), 0);

    log.clear();
    AdManager::EditorRun(true);  // an editor run pretends the ad was watched
    ads->ShowRewardedVideo(Logged("grant"), Logged("dismiss"));
    EXPECT_EQ(log, (Strings{"grant(true) ts=1", "dismiss(true) ts=1"}));

    log.clear();
    adapter->Events().IOnRewardedReady.Raise("net", 2.0);
    ads->ShowRewardedVideo(Logged("grant"), Logged("dismiss"));
    EXPECT_EQ(adapter->Count("ShowRewarded"), 1);
    EXPECT_TRUE(log.empty());  // the outcome comes later, from the facade
}

TEST_F(AdManagerTest, ReturningFromTheBackgroundAsksTheFacadeAgain) {
    adapter->Events().IOnBannerReady.Raise("net", 0.5);
    adapter->rewardedReady = true;
    world->NotifyApplicationPause(true);
    EXPECT_TRUE(ads->IsReady(AdType::Banner));  // a pause itself changes nothing
    world->NotifyApplicationPause(false);
    EXPECT_FALSE(ads->IsReady(AdType::Banner));  // although the banner may still be up
    EXPECT_TRUE(ads->IsReady(AdType::Rewarded));
    EXPECT_FALSE(ads->IsReady(AdType::Interstitial));
}

TEST_F(AdManagerTest, TheTestPanelAsksForEveryKindAndTogglesTheBanner) {
    auto& controls = world->CreateGameObject("AdControls").AddComponent<AdControls>();
    Step();
    EXPECT_EQ(adapter->calls, (Strings{"LoadBanner", "LoadRewarded", "LoadInterstitial"}));
    controls.ToggleBannerAd();
    controls.ToggleBannerAd();
    EXPECT_EQ(adapter->Count("HideBanner"), 1);
    EXPECT_EQ(adapter->Count("LoadBanner"), 2);

    adapter->Events().IOnInterstitialReady.Raise("net", 1.0);
    controls.ShowInterstitial();
    adapter->Events().IOnInterstitialShow.Raise();
    adapter->Events().IOnInterstitialDismiss.Raise();  // shown and closed: ask for the next one
    EXPECT_EQ(adapter->Count("LoadInterstitial"), 2);
    EXPECT_EQ(Pending(AdType::Interstitial), 1);  // the new request, not the closed one
    EXPECT_FALSE(ads->IsReady(AdType::Interstitial));
}

TEST(AdManagerBeforeStart, ChangesNothingAndAnswersNotReady) {
    engine::PreferenceStore prefs;
    engine::PreferenceStore::SetCurrent(&prefs);
    {
        engine::World world;
        AdManager* ads = AdManager::Instance();
        ads->HideBanner();
        world.NotifyApplicationPause(false);
        EXPECT_TRUE(ads->adStatus.empty());
        std::vector<bool> told;
        ads->ShowInterstitial([&](bool shown) { told.push_back(shown); });
        EXPECT_EQ(told, std::vector<bool>{false});
    }
    engine::PreferenceStore::SetCurrent(nullptr);
}

}  // namespace

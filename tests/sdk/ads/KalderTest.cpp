#include "sdk/ads/Kalder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "sdk/ads/DefaultMediation.h"
#include "sdk/ads/KalderHelpers.h"
#include "tests/sdk/ads/AdsFixture.h"

namespace {

using Strings = std::vector<std::string>;

class KalderTest : public AdsFixture {
protected:
    void SetUp() override {
        MakeFacade();
        LogFacadeEvents();
    }

    engine::AudioSource& Source(const std::string& name, float volume) {
        auto& source = world->CreateGameObject(name).AddComponent<engine::AudioSource>();
        source.volume(volume);
        return source;
    }
};

TEST_F(KalderTest, AttachesTheAdapterWithTheAdmostSettingsBeforeWiringIt) {
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(kalder->adMediation(), adapter);
    EXPECT_NE(kalder->gameState(), nullptr);
    EXPECT_EQ(adapter->calls, Strings{"SetConfig"});
    EXPECT_EQ(adapter->config, nullptr);  // no settings asset on this facade: accepted
    EXPECT_EQ(adapter->Events().IOnRewardedDismiss.size(), 1u);
    EXPECT_EQ(adapter->Events().IOnInterstitialStatusChange.size(), 1u);
}

// The orders in which an ad's outcome reaches the game: pause, stored callback, facade event;
// resume before the callback of a close.
struct Relay {
    const char* name;
    bool rewarded;
    std::vector<std::function<void(MediationEvents&)>> events;
    Strings expected;
};

class KalderRelays : public KalderTest, public ::testing::WithParamInterface<Relay> {};

TEST_P(KalderRelays, ReachTheGameInOrder) {
    const Relay& relay = GetParam();
    world->time().timeScale = 0.5f;  // the game's own scale is not brought back
    if (relay.rewarded) {
        kalder->ShowRewardedVideo(Logged("grant"), Logged("dismiss"));
    } else {
        kalder->ShowInterstitial(Logged("inter"));
    }
    double delay = 0.1;
    for (const auto& event : relay.events) {
        adapter->After(delay, event);
        delay += 0.5;
    }
    Run(delay + 0.1);
    EXPECT_EQ(log, relay.expected);
}

void RewardedShow(MediationEvents& e) {
    e.IOnRewardedShow.Raise();
}
void RewardedComplete(MediationEvents& e) {
    e.IOnRewardedComplete.Raise();
}
void RewardedDismiss(MediationEvents& e) {
    e.IOnRewardedDismiss.Raise();
}
void RewardedFailToShow(MediationEvents& e) {
    e.IOnRewardedFailToShow.Raise("no fill");
}
void InterShow(MediationEvents& e) {
    e.IOnInterstitialShow.Raise();
}
void InterDismiss(MediationEvents& e) {
    e.IOnInterstitialDismiss.Raise();
}
void InterFailToShow(MediationEvents& e) {
    e.IOnInterstitialFailToShow.Raise("no fill");
}

INSTANTIATE_TEST_SUITE_P(
    Ads, KalderRelays,
    ::testing::Values(
        Relay{"RewardedWatchedThenClosed",
              true,
              {RewardedShow, RewardedComplete, RewardedDismiss},
              {"KOnRewardedShow ts=0", "grant(true) ts=0", "KOnRewardedComplete ts=0",
               "dismiss(true) ts=1", "KOnRewardedDismiss ts=1"}},
        Relay{"RewardedClosedEarly",
              true,
              {RewardedShow, RewardedDismiss},
              {"KOnRewardedShow ts=0", "dismiss(true) ts=1", "KOnRewardedDismiss ts=1"}},
        Relay{"RewardedFailsToShowWithoutAPause",
              true,
              {RewardedFailToShow},
              {"dismiss(false) ts=1", "KOnRewardedFailToShow ts=1"}},
        Relay{"InterstitialShownThenClosed",
              false,
              {InterShow, InterDismiss},
              {"KOnInterstitialShow ts=0", "inter(true) ts=1", "KOnInterstitialDismiss ts=1"}},
        Relay{"InterstitialFailsToShowWithoutAPause",
              false,
              {InterFailToShow},
              {"inter(false) ts=1", "KOnInterstitialFailToShow ts=1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KalderTest, AdMutesEverySourceAndTheCloseBringsBackTheirVolumes) {
    engine::AudioSource& music = Source("Music", 0.6f);
    engine::AudioSource& sfx = Source("Sfx", 1.0f);
    engine::AudioSource& gone = Source("Gone", 0.3f);
    kalder->ShowRewardedVideo({}, {});
    adapter->After(0.1, RewardedShow);
    Run(0.2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(music.volume(), 0.0f);
    EXPECT_EQ(sfx.volume(), 0.0f);
    EXPECT_EQ(gone.volume(), 0.0f);

    world->Destroy(&gone.gameObject());                // gone during the ad: skipped on resume
    engine::AudioSource& late = Source("Late", 0.9f);  // made during the ad: left alone
    adapter->After(0.1, RewardedDismiss);
    Run(0.2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
    EXPECT_FLOAT_EQ(sfx.volume(), 1.0f);
    EXPECT_FLOAT_EQ(late.volume(), 0.9f);
    EXPECT_FALSE(kalder->gameState()->audioSources);
    EXPECT_FALSE(kalder->gameState()->lastVolumes);
}

TEST_F(KalderTest, PausingTwiceKeepsTheVolumesOfTheFirstPause) {
    engine::AudioSource& music = Source("Music", 0.6f);
    GameStateWhileAd& state = *kalder->gameState();
    state.PauseGame();
    engine::AudioSource& late = Source("Late", 0.4f);
    state.PauseGame();
    EXPECT_EQ(music.volume(), 0.0f);
    EXPECT_EQ(late.volume(), 0.0f);
    state.ResumeGame();
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);  // not the 0 it had at the second pause
    EXPECT_FLOAT_EQ(late.volume(), 0.4f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(KalderTest, PausingWithNoSourceOnlyStopsTime) {
    GameStateWhileAd& state = *kalder->gameState();
    state.PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(state.audioSources);
    EXPECT_TRUE(state.audioSources->empty());
    state.ResumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(state.audioSources);  // left as it was
    EXPECT_FALSE(state.lastVolumes);
}

TEST_F(KalderTest, ALoadFailureReachesTheCallbackOfALongFinishedShow) {
    kalder->ShowInterstitial(Logged("inter"));
    adapter->After(0.1, InterShow);
    adapter->After(0.2, InterDismiss);
    adapter->After(5.0, [](MediationEvents& e) { e.IOnInterstitialFail.Raise("timeout"); });
    Run(5.2);
    EXPECT_EQ(
        log, (Strings{"KOnInterstitialShow ts=0", "inter(true) ts=1", "KOnInterstitialDismiss ts=1",
                      "inter(false) ts=1", "KOnInterstitialFail ts=1"}));
}

TEST_F(KalderTest, GuardedCallsCatchTheirFailures) {
    kalder->TrackIAPData("t-1", *Orvanta::Decimal::Parse("4.99"), "EUR", std::nullopt);
    EXPECT_EQ(adapter->Count("TrackIAPData t-1 4.99 EUR"), 0);  // the line could not be made
    kalder->TrackIAPData("t-2", *Orvanta::Decimal::Parse("1.50"), "USD",
                         std::vector<std::string>{"a", "b"});
    EXPECT_EQ(adapter->Count("TrackIAPData t-2 1.50 USD"), 1);
    EXPECT_EQ(adapter->lastTags, (Strings{"a", "b"}));
    kalder->SetAttributionData("");  // the adapter throws; the facade carries on
    kalder->SetAttributionData("ad-7");
    EXPECT_EQ(adapter->Count("SetAttributionData ad-7"), 1);
}

TEST_F(KalderTest, ASecondFacadeRemovesItsOwnObject) {
    engine::GameObject& second = world->CreateGameObject("OrvantaSDK (2)");
    second.AddComponent<Kalder>();
    Step();
    EXPECT_EQ(Kalder::Instance(), kalder);
    EXPECT_EQ(world->FindGameObject("OrvantaSDK (2)"), nullptr);
    EXPECT_EQ(world->FindObjectsOfType<Kalder>().size(), 1u);
}

TEST_F(KalderTest, SetUpMediationAttachesAFurtherAdapterAndKeepsTheFirstWired) {
    TestMediation* first = adapter;
    kalder->SetUpMediation();
    ASSERT_NE(adapter, first);
    EXPECT_EQ(kalder->adMediation(), adapter);
    kalder->ShowRewardedVideo(Logged("grant"), Logged("dismiss"));
    first->Events().IOnRewardedComplete.Raise();
    EXPECT_EQ(log, (Strings{"grant(true) ts=1", "KOnRewardedComplete ts=1"}));
}

// The adapter that ships: accepts everything, answers false, raises nothing.
class DefaultMediationTest : public AdsFixture {
protected:
    void SetUp() override {
        Kalder::UseAdapter(nullptr);
        MakeFacade();
        LogFacadeEvents();
    }
};

TEST_F(DefaultMediationTest, IsNeverReadyAndNeverAnswers) {
    auto* adapter = dynamic_cast<DefaultMediation*>(kalder->adMediation());
    ASSERT_NE(adapter, nullptr);
    EXPECT_FALSE(kalder->IsInterstitialReady());
    EXPECT_FALSE(kalder->IsRewardedVideoReady());
    for (int i = 0; i < 3; ++i) {
        kalder->LoadInterstitial();
        kalder->LoadRewardedVideo();
        kalder->LoadBanner();
    }
    EXPECT_FALSE(kalder->IsInterstitialReady());
    EXPECT_FALSE(kalder->IsRewardedVideoReady());
    kalder->ShowInterstitial(Logged("inter"));
    kalder->ShowRewardedVideo(Logged("grant"), Logged("dismiss"));
    Run(1.0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DefaultMediationTest, UnsubscribingAStrangerLeavesTheList) {
    MediationEvents& events = kalder->adMediation()->Events();
    const std::size_t before = events.IOnBannerReady.size();
    events.IOnBannerReady.Unsubscribe(engine::EventToken{12345});
    EXPECT_EQ(events.IOnBannerReady.size(), before);
    events.IOnBannerReady.Unsubscribe(kalder, &Kalder::OnBannerReady);
    EXPECT_EQ(events.IOnBannerReady.size(), before - 1);
}

TEST_F(DefaultMediationTest, ConsentAndGdprFlagsLiveInThePreferences) {
    EXPECT_FALSE(KalderHelpers::IsGDPRApplicable());
    EXPECT_TRUE(KalderHelpers::AdConsent());
    KalderHelpers::AdConsent(false);
    KalderHelpers::IsGDPRApplicable(true);
    EXPECT_EQ(prefs.GetInt(KalderHelpers::kConsentKey, -1), 0);
    EXPECT_FALSE(KalderHelpers::AdConsent());
    EXPECT_TRUE(KalderHelpers::IsGDPRApplicable());
    prefs.SetInt(KalderHelpers::kConsentKey, 7);  // any number but 0 is true
    EXPECT_TRUE(KalderHelpers::AdConsent());
}

}  // namespace

// The analytics manager against recording back-ends: what it starts, which names reach the
// attribution back-end as tokens, and what the analytics log records of the rest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/PlayerData.h"
#include "core/AnalyticsManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/system/PreferenceStore.h"
#include "sdk/analytics/AnalyticsBackends.h"
#include "sdk/analytics/AnalyticsConfig.h"
#include "sdk/analytics/AnalyticsLog.h"
#include "sdk/analytics/AppEventsBackend.h"
#include "sdk/analytics/AttributionBackend.h"
#include "sdk/analytics/GameAnalyticsBackend.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every call of the three back-ends, in one list.
struct Recording : GameAnalyticsBackend, AppEventsBackend, AttributionBackend {
    std::vector<std::string> calls;
    // Holds the whole events, for checks on name and duration; the list of calls keeps just the
    // token, which is enough to check the order.
    std::vector<AttributionEvent> tracked;
    AttributionConfig started;
    bool appEventsReady = false;

    void Initialize() override { calls.push_back("game-analytics initialize"); }
    void NewDesignEvent(const std::string& name) override {
        calls.push_back("game-analytics " + name);
    }
    bool IsInitialized() const override { return appEventsReady; }
    // Calls back at once, with the ready flag already set, so whatever the callback does is listed
    // directly after the init and sees an initialized SDK.
    void Init(std::function<void()> done) override {
        calls.push_back("app-events init");
        appEventsReady = true;
        done();
    }
    void ActivateApp() override { calls.push_back("app-events activate"); }
    void LogAppEvent(const std::string& name) override { calls.push_back("app-events " + name); }
    void Start(const AttributionConfig& config) override {
        calls.push_back("attribution start");
        // A copy is kept, so a test can still call the delegate in it long after Start has
        // returned, even when the manager is gone.
        started = config;
    }
    void TrackEvent(const AttributionEvent& event) override {
        calls.push_back("attribution " + event.token);
        tracked.push_back(event);
    }
};

// A token table with deliberate gaps: level 3 has three names and level 21 only its completion,
// while levels 1, 4 and 22 and the restarts have none. Tests rely on these gaps, so a token added
// here can turn an unsent event into a sent one.
std::shared_ptr<AnalyticsConfig> SmallConfig() {
    auto config = std::make_shared<AnalyticsConfig>();
    config->appToken = "abcdef012345";
    config->eventTokens = {{"level3_complete", "aaa003"},
                           {"level3_fail", "bbb003"},
                           {"level3_start", "ccc003"},
                           {"level21_complete", "aaa021"}};
    return config;
}

class AnalyticsManagerTest : public ::testing::Test {
protected:
    AnalyticsManagerTest() {
        engine::PreferenceStore::SetCurrent(&prefs);
        AnalyticsLog::SetCurrent(&log);
        AnalyticsBackends::SetCurrent(&backends);
        // An inactive game manager: its own start-up stays out of the way.
        auto& root = world.CreateGameObject("GameManager");
        // Switched off before the component is added; in the other order the game manager would be
        // added to an active object and could start up.
        root.SetActive(false);
        gm = &root.AddComponent<GameManager>();
        hub = &world.CreateGameObject("Hub").AddComponent<EventManager>();
        // A test passes nothing but the game manager to Initialize, so the hub is hung on it
        // first.
        gm->EventManager = hub;
        analytics = &world.CreateGameObject("Analytics").AddComponent<AnalyticsManager>();
        analytics->config(SmallConfig());
    }
    ~AnalyticsManagerTest() override {
        AnalyticsBackends::SetCurrent(nullptr);
        AnalyticsLog::SetCurrent(nullptr);
        engine::PreferenceStore::SetCurrent(nullptr);
    }

    // Members are destroyed in reverse order, so the world and its components go before the store,
    // the log and the back-ends they were given. The back-ends in turn follow the recorder, which
    // they refer to.
    engine::PreferenceStore prefs;
    AnalyticsLog log;
    Recording recording;
    // One recorder plays all three roles, which is what makes the order of calls across the
    // back-ends visible in a single list.
    AnalyticsBackends backends{recording, recording, recording};
    engine::World world;
    GameManager* gm = nullptr;
    EventManager* hub = nullptr;
    AnalyticsManager* analytics = nullptr;
};

TEST_F(AnalyticsManagerTest, InitializeStartsTheThreeBackEndsInOrderWithTheAttributionSettings) {
    analytics->Initialize(gm);
    EXPECT_THAT(recording.calls, ElementsAre("game-analytics initialize", "app-events init",
                                             "app-events activate", "attribution start"));
    const AttributionConfig& config = recording.started;
    EXPECT_EQ(config.appToken, "abcdef012345");
    EXPECT_EQ(config.environment, AttributionEnvironment::Production);
    EXPECT_TRUE(config.allowSuppressLogLevel);
    EXPECT_EQ(config.logLevel, AttributionLogLevel::Verbose);
    EXPECT_TRUE(config.launchDeferredDeeplink);
    EXPECT_EQ(config.callbackReceiverName, "Adjust");
    EXPECT_EQ(analytics->EventTokens.at("level3_complete"), "aaa003");

    // A second game scene: the app-events SDK is up already, so it is only activated, and the
    // token table is built anew.
    recording.calls.clear();
    // A marker that the config does not hold: if Initialize merged the tokens into the old table
    // instead of replacing it, the marker would survive.
    analytics->EventTokens["stale"] = "zzz999";
    analytics->Initialize(gm);
    EXPECT_THAT(recording.calls, ElementsAre("game-analytics initialize", "app-events activate",
                                             "attribution start"));
    EXPECT_EQ(analytics->EventTokens.count("stale"), 0u);
}

// Each case sets the level, raises one event on the hub and then looks for its trace in exactly
// one of two places: the tracked events if the name has a token, the analytics log if not. Level 3
// with LevelCompleted makes "level3_complete", which the table turns into "aaa003"; level 22 makes
// "level22_complete", finds no token and leaves one log line marked as not sent.
TEST_F(AnalyticsManagerTest, OnlyLevelStartsAndEndsWithATokenReachTheAttributionBackEnd) {
    analytics->Initialize(gm);
    struct Case {
        int level;
        // A pointer to a member function, so that the table can name the event to raise; the call
        // needs the brackets around hub->*c.raise because ->* binds less tightly than the call.
        void (EventManager::*raise)();
        const char* name;
        const char* token;  // nullptr: nothing is sent
    };
    const Case cases[] = {
        {3, &EventManager::LevelCompleted, "level3_complete", "aaa003"},
        {3, &EventManager::LevelFailed, "level3_fail", "bbb003"},
        {3, &EventManager::StartLevel, "level3_start", "ccc003"},
        {21, &EventManager::LevelCompleted, "level21_complete", "aaa021"},
        {22, &EventManager::LevelCompleted, "level22_complete", nullptr},
        {3, &EventManager::RestartLevel, "level3_restart", nullptr},
        {3, &EventManager::StartGame, "Game_Started", nullptr},
        {4, &EventManager::LevelCompleted, "level4_complete", nullptr},  // not in this table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are emptied for each case, since the sizes checked below count this one
        // event alone.
        recording.tracked.clear();
        log.Clear();
        // Stored before the event is raised, because the name is built from the level number found
        // at that moment.
        PlayerData::CurrentLevelId(c.level);
        (hub->*c.raise)();
        if (c.token) {
            ASSERT_EQ(recording.tracked.size(), 1u);
            EXPECT_EQ(recording.tracked[0].token, c.token);
            EXPECT_EQ(recording.tracked[0].name, c.name);
            EXPECT_THAT(log.lines(), IsEmpty());  // the back-end keeps its own record
        } else {
            EXPECT_THAT(recording.tracked, IsEmpty());
            ASSERT_EQ(log.lines().size(), 1u);
            // Only this part of the line is matched, so other fields around it may change without
            // breaking the test.
            EXPECT_THAT(log.lines()[0], HasSubstr("\"backend\":\"attribution\",\"event\":\"" +
                                                  std::string(c.name) + "\",\"sent\":false"));
        }
    }
}

TEST_F(AnalyticsManagerTest, TheLevelNumberIsReadWhenTheEventArrivesAndDefaultsToOne) {
    analytics->Initialize(gm);
    // Added after Initialize, which rebuilds the table and would drop it. Without a token the
    // start of level 1 would go to the log and never be tracked.
    analytics->EventTokens["level1_start"] = "ddd001";
    hub->StartLevel();  // nothing stored
    PlayerData::CurrentLevelId(3);
    hub->LevelCompleted();
    ASSERT_EQ(recording.tracked.size(), 2u);
    EXPECT_EQ(recording.tracked[0].name, "level1_start");
    EXPECT_EQ(recording.tracked[1].name, "level3_complete");
}

TEST_F(AnalyticsManagerTest, ALevelEndCarriesTheSecondsSinceItsStartOrRestart) {
    analytics->Initialize(gm);
    PlayerData::CurrentLevelId(3);
    hub->LevelCompleted();  // no start seen: no duration
    hub->StartLevel();
    // 90 frames of 1/60 s make the 1.5 s expected of the failure below.
    for (int i = 0; i < 90; ++i) {
        world.Step(1.0f / 60.0f);
    }
    hub->LevelFailed();
    // Restarts the measuring but is not tracked itself, having no token. The four tracked events
    // are therefore completion, start, failure and completion.
    hub->RestartLevel();
    world.Step(0.5f);
    hub->LevelCompleted();
    ASSERT_EQ(recording.tracked.size(), 4u);
    EXPECT_FALSE(recording.tracked[0].duration);
    // A start carries a duration of zero, which is not the same as the empty one of an end without
    // a start.
    EXPECT_EQ(recording.tracked[1].duration, 0.0);
    // Compared exactly, so the rounding error of 90 added float steps must not show in the value.
    EXPECT_EQ(recording.tracked[2].duration, 1.5);
    EXPECT_EQ(recording.tracked[3].duration, 0.25);  // a frame is at most 0.25 s
}

TEST_F(AnalyticsManagerTest, TrackEventGoesToAttributionAndTheOtherSendersToTheirBackEnds) {
    analytics->Initialize(gm);
    recording.calls.clear();
    analytics->TrackEvent("level3_fail");
    analytics->TrackEvent("Level3_fail");  // names match exactly
    analytics->GameAnalytics_TrackEvent("design");
    analytics->Facebook_TrackEvent("launch");
    // Reaches none of the three recorded back-ends, hence its absence from the list below.
    analytics->Firebase_TrackEvent("nothing");
    EXPECT_THAT(recording.calls,
                ElementsAre("attribution bbb003", "game-analytics design", "app-events launch"));
}

TEST_F(AnalyticsManagerTest, ADeferredDeepLinkChangesNothing) {
    analytics->Initialize(gm);
    // A copy, not a reference, or the table would be compared with itself.
    const auto tokens = analytics->EventTokens;
    recording.calls.clear();
    recording.started.deferredDeeplinkDelegate("frostfinger://level/9");
    EXPECT_EQ(analytics->EventTokens, tokens);
    EXPECT_THAT(recording.calls, IsEmpty());
    EXPECT_THAT(log.lines(), IsEmpty());
    // Once the manager is gone, the SDK's delegate is still safe to call.
    world.DestroyImmediate(&analytics->gameObject());
    // No expectation follows: the test passes if the call returns although its manager has been
    // destroyed.
    recording.started.deferredDeeplinkDelegate("frostfinger://level/9");
}

TEST_F(AnalyticsManagerTest, ADestroyedManagerHearsNoMoreEvents) {
    analytics->Initialize(gm);
    PlayerData::CurrentLevelId(3);
    world.Destroy(&analytics->gameObject());
    // The destruction is given one step to take effect before the hub raises anything.
    world.Step(1.0f / 60.0f);
    hub->LevelCompleted();
    hub->StartGame();
    EXPECT_THAT(recording.tracked, IsEmpty());
    // StartGame has no token and would leave a log line if the manager still listened, so an empty
    // log counts as evidence here.
    EXPECT_THAT(log.lines(), IsEmpty());
    // The subscriptions themselves must be gone; a manager that stayed subscribed and merely
    // ignored the events would fail here.
    EXPECT_TRUE(hub->OnLevelFinished.empty());
    EXPECT_TRUE(hub->OnStartGame.empty());
}

}  // namespace

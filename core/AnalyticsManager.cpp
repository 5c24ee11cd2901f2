/*
 * Turns the hub's game and level events into named attribution events, with a duration for the
 * level ones. Initialize starts the back-ends, which also fills EventTokens, and then subscribes.
 * From there a handler picks a suffix, TrackLevelEvent adds the time since the last start or
 * restart, and Adjust_TrackEvent looks up the token: found, the event goes to the attribution
 * back-end; not found, to the analytics log. The attempt's start time is the state the level
 * handlers share.
 */
#include "core/AnalyticsManager.h"

#include <cmath>
#include <vector>

#include "Scripts/Data/PlayerData.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "sdk/analytics/AnalyticsBackends.h"
#include "sdk/analytics/AnalyticsConfig.h"
#include "sdk/analytics/AnalyticsLog.h"
#include "sdk/analytics/AppEventsBackend.h"
#include "sdk/analytics/AttributionBackend.h"
#include "sdk/analytics/GameAnalyticsBackend.h"

namespace {
// The attribution SDK's default name for the object that receives its callbacks.
constexpr const char* kCallbackReceiverName = "Adjust";
}  // namespace

void AnalyticsManager::Reflect(engine::TypeBuilder<AnalyticsManager>& type) {
    type.Field("_config", &AnalyticsManager::_config).Required();
}

// Needs a game manager whose EventManager is already set, as both are dereferenced here.
// Subscribing comes last because an event raised before InitTokens has run would find no token and
// end up in the log as not sent.
void AnalyticsManager::Initialize(::GameManager* gameManager) {
    CustomBehaviour::Initialize(gameManager);
    GameAnalytics_Initialize();
    Facebook_Initialize();
    Adjust_Initialize();
    EventManager& hub = *gameManager->EventManager;
    hub.OnStartGame.Subscribe(this, &AnalyticsManager::GameStarted);
    hub.OnLevelStarted.Subscribe(this, &AnalyticsManager::LevelStarted);
    hub.OnLevelFinished.Subscribe(this, &AnalyticsManager::LevelFinished);
    hub.OnLevelRestarted.Subscribe(this, &AnalyticsManager::LevelRestarted);
    _subscribedTo = gameManager;
}

// Mirrors the four subscriptions. The reference is empty if Initialize never ran or the game
// manager has gone first, and then there is no hub left to leave.
void AnalyticsManager::OnDestroy() {
    ::GameManager* gm = _subscribedTo.get();
    if (!gm || !gm->EventManager) {
        return;
    }
    EventManager& hub = *gm->EventManager;
    hub.OnStartGame.Unsubscribe(this, &AnalyticsManager::GameStarted);
    hub.OnLevelStarted.Unsubscribe(this, &AnalyticsManager::LevelStarted);
    hub.OnLevelFinished.Unsubscribe(this, &AnalyticsManager::LevelFinished);
    hub.OnLevelRestarted.Unsubscribe(this, &AnalyticsManager::LevelRestarted);
}

void AnalyticsManager::GameAnalytics_Initialize() {
    AnalyticsBackends::Current().gameAnalytics.Initialize();
}

void AnalyticsManager::Facebook_Initialize() {
    AppEventsBackend& appEvents = AnalyticsBackends::Current().appEvents;
    if (appEvents.IsInitialized()) {
        appEvents.ActivateApp();
    } else {
        // Activation has to wait for the initialisation to finish. The callback captures the
        // back-end and not this manager, so it does not depend on the manager still being there.
        appEvents.Init([&appEvents] { appEvents.ActivateApp(); });
    }
}

void AnalyticsManager::Adjust_Initialize() {
    AttributionConfig config;
    config.appToken = _config ? _config->appToken : std::string();
    config.environment = AttributionEnvironment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = AttributionLogLevel::Verbose;
    config.launchDeferredDeeplink = true;
    // Holds a Ref rather than a bare this, so a link that arrives after the manager is destroyed
    // is dropped.
    config.deferredDeeplinkDelegate =
        [self = engine::Ref<AnalyticsManager>(this)](const std::string& url) {
            if (AnalyticsManager* manager = self.get()) {
                manager->DeferredDeeplinkCallback(url);
            }
        };
    config.callbackReceiverName = kCallbackReceiverName;
    AnalyticsBackends::Current().attribution.Start(config);
    InitTokens();
}

// Starts from an empty table, so a second call leaves no old tokens behind. A token in the config
// under a name that EventNames does not list is ignored.
void AnalyticsManager::InitTokens() {
    EventTokens = {};
    if (!_config) {
        return;
    }
    for (const std::string& name : AnalyticsConfig::EventNames()) {
        if (auto it = _config->eventTokens.find(name); it != _config->eventTokens.end()) {
            EventTokens.emplace(name, it->second);
        }
    }
}

// Level 3 with "_complete" gives "level3_complete". The level id is read at the moment of the
// call, so it must still be that of the level the event is about.
std::string AnalyticsManager::LevelEventName(const char* suffix) {
    return "level" + std::to_string(PlayerData::CurrentLevelId()) + suffix;
}

void AnalyticsManager::GameStarted() {
    Adjust_TrackEvent("Game_Started");
}

void AnalyticsManager::LevelStarted() {
    // Set before the event is sent, so a start reports a duration of about zero and not the time
    // since the previous attempt.
    _attemptStartedAt = engine::Time::time();
    TrackLevelEvent("_start");
}

void AnalyticsManager::LevelRestarted() {
    _attemptStartedAt = engine::Time::time();
    TrackLevelEvent("_restart");
}

void AnalyticsManager::LevelFinished(bool isSuccess) {
    TrackLevelEvent(isSuccess ? "_complete" : "_fail");
}

void AnalyticsManager::TrackLevelEvent(const char* suffix) {
    std::optional<double> duration;
    // For example 12.3456 s becomes 12345.6, rounds to 12346 and is sent as 12.346. With no level
    // started yet the duration stays empty.
    if (_attemptStartedAt) {
        // To the millisecond: the clock is single precision.
        duration = std::round((engine::Time::time() - *_attemptStartedAt) * 1000.0) / 1000.0;
    }
    Adjust_TrackEvent(LevelEventName(suffix), duration);
}

void AnalyticsManager::TrackEvent(const std::string& eventName) {
    Adjust_TrackEvent(eventName);
}

void AnalyticsManager::Adjust_TrackEvent(const std::string& eventName) {
    Adjust_TrackEvent(eventName, std::nullopt);
}

void AnalyticsManager::Adjust_TrackEvent(const std::string& eventName,
                                         std::optional<double> duration) {
    const auto it = EventTokens.find(eventName);
    if (it != EventTokens.end()) {
        AnalyticsBackends::Current().attribution.TrackEvent({it->second, eventName, duration});
        return;
    }
    // Nothing leaves the game; the record says so.
    std::vector<engine::TraceField> fields{{"sent", false}};
    if (duration) {
        fields.emplace_back("duration", *duration);
    }
    AnalyticsLog::Current().Write("attribution", eventName, fields);
}

void AnalyticsManager::GameAnalytics_TrackEvent(const std::string& eventName) {
    AnalyticsBackends::Current().gameAnalytics.NewDesignEvent(eventName);
}

void AnalyticsManager::Facebook_TrackEvent(const std::string& eventName) {
    AnalyticsBackends::Current().appEvents.LogAppEvent(eventName);
}

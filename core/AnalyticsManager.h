#pragma once
// The game scene's analytics: starts the three back-ends when the game manager initialises it,
// then turns start-game and every level start, restart and finish into an event name such as
// "level3_complete" and sends it to the attribution back-end when EventTokens has a token for
// it. Every other name (start-game, restarts, levels above 21) is dropped: the analytics log
// records it as not sent. The other two back-ends are only started.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/CustomBehaviour.h"

class AnalyticsConfig;

class AnalyticsManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "AnalyticsManager";
    static void Reflect(engine::TypeBuilder<AnalyticsManager>& type);

    // Event name to attribution event token; rebuilt by InitTokens.
    std::map<std::string, std::string> EventTokens;

    void Initialize(::GameManager* gameManager) override;
    using CustomBehaviour::Initialize;

    void GameAnalytics_Initialize();
    void Facebook_Initialize();
    void Firebase_Initialize() {}
    void Adjust_Initialize();
    void InitTokens();

    // The event hub's handlers.
    void GameStarted();
    void LevelStarted();
    void LevelRestarted();
    void LevelFinished(bool isSuccess);

    void TrackEvent(const std::string& eventName);
    void Adjust_TrackEvent(const std::string& eventName);
    void GameAnalytics_TrackEvent(const std::string& eventName);
    void Facebook_TrackEvent(const std::string& eventName);
    void Firebase_TrackEvent(const std::string&) {}
    // The attribution SDK's deferred deep link; the game does not follow links.
    void DeferredDeeplinkCallback(const std::string&) {}

    void OnDestroy() override;

    // The scene's token file; the manager sends nothing without one.
    void config(std::shared_ptr<const AnalyticsConfig> value) { _config = std::move(value); }

private:
    static std::string LevelEventName(const char* suffix);
    void TrackLevelEvent(const char* suffix);
    void Adjust_TrackEvent(const std::string& eventName, std::optional<double> duration);

    std::shared_ptr<const AnalyticsConfig> _config;
    engine::Ref<::GameManager> _subscribedTo;
    std::optional<double> _attemptStartedAt;  // scaled time of the last level start or restart
};

/*
 * Holds the settings store and the online state for the rest of the application. Initialize opens
 * the store and copies the switches into AppSettings, so code that reads a switch does not touch
 * the store. A repeating check refreshes State, and a pause or a quit writes the store back. The
 * store pointer is static, so it does not end with the instance; the registered reset drops it.
 */
#include "app/startup/AppManager.h"

#include <exception>
#include <string>

#include "app/startup/AppSettings.h"
#include "engine/core/StaticResets.h"
#include "engine/system/Log.h"
#include "engine/system/Reachability.h"
#include "sdk/analytics/Utilities.h"
#include "sdk/store/KeppaPersistentPath.h"

void AppManager::Initialize() {
    // The initializer of a local static runs once, so calling Initialize again does not register a
    // second reset.
    static const bool registered = [] {
        engine::StaticResets::Register([] {
            Config.reset();
            AppSettings::Reset();
        });
        return true;
    }();
    (void)registered;
    Orvanta::Utilities::Print(this, "Application manager initialized");
    // Must come before the ReadSwitch calls, which use Config without checking it.
    Config = Orvanta::Keppa::PersistentPath("AppSettings", &AppManager::OnKeppaError);
    AppSettings::BannerAdEnabled = ReadSwitch(ProjectConstants::Banner_Ads_Enabled);
    AppSettings::RewardedAdEnabled = ReadSwitch(ProjectConstants::Rewarded_Ads_Enabled);
    AppSettings::InterstitialAdEnabled = ReadSwitch(ProjectConstants::Interstitial_Ads_Enabled);
}

bool AppManager::ReadSwitch(const char* key) {
    try {
        return Config->Get<bool>(key, true);
    } catch (const Orvanta::TypeMismatchError& error) {
        // A switch stored as something else than a bool must not stop the start-up.
        engine::Log::Warning(std::string(error.what()) + "; taken as on");
        return true;
    }
}

void AppManager::OnKeppaError(Orvanta::KeppaError error) {
    engine::Log::Warning(std::string(Orvanta::ToString(error)));
}

void AppManager::Start() {
    InvokeRepeating(
        "CheckNetworkState", [this] { CheckNetworkState(); }, kNetworkCheckSeconds,
        kNetworkCheckSeconds);
}

void AppManager::CheckNetworkState() {
    State = engine::Reachability::IsReachable() ? AppState::ONLINE : AppState::OFFLINE;
}

void AppManager::OnApplicationPause(bool paused) {
    if (paused) {
        Save();
    }
}

void AppManager::OnApplicationQuit() {
    Save();
}

void AppManager::Save() {
    // Config is null before Initialize and again after a reset; a pause or quit at such a time has
    // nothing to save.
    if (!Config) {
        return;
    }
    try {
        Config->Save();
    } catch (const std::exception& error) {
        // A full disk or a read-only data folder costs the settings, not the game.
        engine::Log::Error(std::string("AppSettings: the store was not saved: ") + error.what());
    }
}

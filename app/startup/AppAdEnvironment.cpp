/*
 * Answers each question from the ad manager with a fresh read of the application manager's state
 * or the ad switches, so a later change shows at the next call without another Install.
 */
#include "app/startup/AppAdEnvironment.h"

#include "app/startup/AppManager.h"
#include "app/startup/AppSettings.h"
#include "sdk/ads/AdManager.h"

void AppAdEnvironment::Install() {
    static const AppAdEnvironment environment;
    AdManager::Environment(&environment);
}

bool AppAdEnvironment::Online() const {
    return AppManager::Instance()->State == AppState::ONLINE;
}

bool AppAdEnvironment::BannerAdEnabled() const {
    return AppSettings::BannerAdEnabled;
}

bool AppAdEnvironment::RewardedAdEnabled() const {
    return AppSettings::RewardedAdEnabled;
}

bool AppAdEnvironment::InterstitialAdEnabled() const {
    return AppSettings::InterstitialAdEnabled;
}

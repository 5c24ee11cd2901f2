#pragma once
// What the ad manager reads of the application: whether the device is online, and which kinds
// of ad are switched on. The application installs its own with AdManager::Environment; with
// none installed the device counts as offline, so every load request is dropped.

class AdEnvironment {
public:
    virtual ~AdEnvironment() = default;

    virtual bool Online() const = 0;
    virtual bool BannerAdEnabled() const = 0;
    virtual bool RewardedAdEnabled() const = 0;
    virtual bool InterstitialAdEnabled() const = 0;
};

#pragma once
// The ad manager's view of the application: the application manager's online state and the
// ad switches it copied from the settings store.

#include "sdk/ads/AdEnvironment.h"

class AppAdEnvironment : public AdEnvironment {
public:
    // Installs the one instance as the ad manager's environment.
    static void Install();

    bool Online() const override;
    bool BannerAdEnabled() const override;
    bool RewardedAdEnabled() const override;
    bool InterstitialAdEnabled() const override;
};

#pragma once
// The game manager's ad placeholder (GameManager::Advertisements). It has no link to the ad
// manager or the facade; the game frame asks for no ads. Header-only, so the frame carries it
// without the ad library.

#include "core/CustomBehaviour.h"

class AdvertisementManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "AdvertisementManager";
    static void Reflect(engine::TypeBuilder<AdvertisementManager>&) {}
    using CustomBehaviour::Initialize;

    void Admost_Initialize() {}
    void LoadBannerAd() {}
    void LoadRewardedVideo() {}
    void LoadInterstitial() {}
    void ToggleBannerAd() { _showBanner = !_showBanner; }
    void ShowRewardedVideo() {}
    void ShowInterstitial() {}

    bool showBanner() const { return _showBanner; }

private:
    bool _showBanner = true;
};

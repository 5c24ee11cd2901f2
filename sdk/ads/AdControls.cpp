#include "sdk/ads/AdControls.h"

#include "engine/data/FieldCodecs.h"
#include "engine/system/Log.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/Utilities.h"

void AdControls::Reflect(engine::TypeBuilder<AdControls>& type) {
    type.Method("ToggleBannerAd", &AdControls::ToggleBannerAd)
        .Method("ShowRewardedVideo", &AdControls::ShowRewardedVideo)
        .Method("ShowInterstitial", &AdControls::ShowInterstitial);
}

void AdControls::Start() {
    AdManager* ads = AdManager::Instance();
    Orvanta::Utilities::Print(this, "Requesting banner ad...");
    ads->LoadBanner();
    Orvanta::Utilities::Print(this, "Requesting rewarded ad...");
    ads->LoadRewardedVideo();
    Orvanta::Utilities::Print(this, "Requesting interstitial ad...");
    ads->LoadInterstitial();
}

void AdControls::ToggleBannerAd() {
    const bool wasShown = showBanner;
    showBanner = !showBanner;
    if (wasShown) {
        AdManager::Instance()->HideBanner();
    } else {
        AdManager::Instance()->LoadBanner();
    }
}

void AdControls::ShowRewardedVideo() {
    Orvanta::Utilities::Print(this, "Showing Rewarded Ad...");
    AdManager::Instance()->ShowRewardedVideo(
        [](bool granted) { engine::Log::Info(granted ? "Reward granted..." : "No Reward..."); },
        [](bool) {});
}

void AdControls::ShowInterstitial() {
    Orvanta::Utilities::Print(this, "Showing Interstitial Ad...");
    AdManager::Instance()->ShowInterstitial([this](bool shown) {
        if (shown) {
            Orvanta::Utilities::Print(this, "Requesting new interstitial ad...");
            AdManager::Instance()->LoadInterstitial();
        }
    });
}

#include "sdk/ads/AdManagerExample.h"

#include "engine/data/FieldCodecs.h"
#include "engine/system/Log.h"
#include "engine/system/Reachability.h"
#include "sdk/ads/Kalder.h"

void AdManagerExample::Reflect(engine::TypeBuilder<AdManagerExample>& type) {
    type.Field("bannerToggle", &AdManagerExample::bannerToggle)
        .Method("LoadInterstitial", &AdManagerExample::LoadInterstitial)
        .Method("ShowInterstitial", &AdManagerExample::ShowInterstitial)
        .Method("LoadRewardedVideo", &AdManagerExample::LoadRewardedVideo)
        .Method("ShowRewardedVideo", &AdManagerExample::ShowRewardedVideo);
}

bool AdManagerExample::IsHaveInternetConnection() {
    return engine::Reachability::IsReachable();
}

void AdManagerExample::Start() {
    InvokeRepeating(
        "CheckNetworkState", [this] { CheckNetworkState(); }, 2.0f, 2.0f);
    LoadInterstitial();
    LoadRewardedVideo();
    if (engine::Toggle* toggle = bannerToggle.get()) {
        toggle->valueChanged.Subscribe([this](bool) { ShowBanner(bannerToggle.get()); }, this);
    }
}

void AdManagerExample::CheckNetworkState() {
    State = IsHaveInternetConnection() ? AppState::ONLINE : AppState::OFFLINE;
}

void AdManagerExample::ShowBanner(engine::Toggle* change) {
    Kalder* kalder = Kalder::Instance();
    if (State == AppState::OFFLINE || !kalder || !change) {
        return;
    }
    if (change->isOn()) {
        kalder->LoadBanner();
    } else {
        kalder->HideBanner();
    }
}

void AdManagerExample::LoadInterstitial() {
    if (Kalder* kalder = Kalder::Instance(); kalder && State != AppState::OFFLINE) {
        kalder->LoadInterstitial();
    }
}

void AdManagerExample::LoadRewardedVideo() {
    if (Kalder* kalder = Kalder::Instance(); kalder && State != AppState::OFFLINE) {
        kalder->LoadRewardedVideo();
    }
}

void AdManagerExample::ShowInterstitial() {
    Kalder* kalder = Kalder::Instance();
    if (!kalder || !kalder->IsInterstitialReady()) {
        engine::Log::Info("Interstitial not ready!");
        return;
    }
    kalder->ShowInterstitial([](bool shown) {
        if (shown) {
            engine::Log::Info("Interstitial showed successfully!");
        }
    });
}

void AdManagerExample::ShowRewardedVideo() {
    Kalder* kalder = Kalder::Instance();
    if (!kalder || !kalder->IsRewardedVideoReady()) {
        engine::Log::Info("RewardedVideo not ready!");
        return;
    }
    kalder->ShowRewardedVideo([](bool) { engine::Log::Info("RewardedVideo showed successfully!"); },
                              [](bool) {});
}

#include "sdk/ads/AdManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/StaticResets.h"
#include "engine/system/Log.h"
#include "sdk/ads/AdEnvironment.h"
#include "sdk/ads/Kalder.h"
#include "sdk/analytics/Utilities.h"

void AdManager::EditorRun(bool value) {
    static const bool registered = [] {
        engine::StaticResets::Register([] { s_editorRun = false; });
        return true;
    }();
    (void)registered;
    s_editorRun = value;
}

void AdManager::Start() {
    adStatus[AdType::Banner] = false;
    adStatus[AdType::Interstitial] = false;
    adStatus[AdType::Rewarded] = false;
    Kalder* kalder = Kalder::Instance();
    if (!kalder) {
        Orvanta::Utilities::Print(this, "AdManager : no ad facade to listen to");
        return;
    }
    kalder->KOnBannerReady.Subscribe(this, &AdManager::OnBannerReady);
    kalder->KOnBannerFail.Subscribe(this, &AdManager::OnBannerFail);
    kalder->KOnBannerClick.Subscribe(this, &AdEventHandler::OnBannerClick);
    kalder->KOnInterstitialReady.Subscribe(this, &AdManager::OnInterstitialReady);
    kalder->KOnInterstitialFail.Subscribe(this, &AdManager::OnInterstitialFail);
    kalder->KOnInterstitialShow.Subscribe(this, &AdEventHandler::OnInterstitialShow);
    kalder->KOnInterstitialFailToShow.Subscribe(this, &AdManager::OnInterstitialFailToShow);
    kalder->KOnInterstitialClick.Subscribe(this, &AdEventHandler::OnInterstitialClick);
    kalder->KOnInterstitialDismiss.Subscribe(this, &AdManager::OnInterstitialDismiss);
    kalder->KOnRewardedReady.Subscribe(this, &AdManager::OnVideoReady);
    kalder->KOnRewardedFail.Subscribe(this, &AdManager::OnVideoFail);
    kalder->KOnRewardedShow.Subscribe(this, &AdEventHandler::OnVideoShow);
    kalder->KOnRewardedClick.Subscribe(this, &AdEventHandler::OnVideoClick);
    kalder->KOnRewardedDismiss.Subscribe(this, &AdManager::OnVideoDismiss);
    kalder->KOnRewardedComplete.Subscribe(this, &AdManager::OnVideoComplete);
    kalder->KOnRewardedFailToShow.Subscribe(this, &AdManager::OnVideoFailToShow);
}

bool AdManager::Online() {
    return s_environment && s_environment->Online();
}

bool AdManager::Enabled(AdType type) {
    if (!s_environment) {
        return false;
    }
    switch (type) {
        case AdType::Banner:
            return s_environment->BannerAdEnabled();
        case AdType::Rewarded:
            return s_environment->RewardedAdEnabled();
        case AdType::Interstitial:
            return s_environment->InterstitialAdEnabled();
    }
    return false;
}

bool AdManager::IsPending(AdType type) const {
    return std::find(adRequests.begin(), adRequests.end(), type) != adRequests.end();
}

bool AdManager::IsReady(AdType type) const {
    const auto it = adStatus.find(type);
    return it != adStatus.end() && it->second;
}

template <class Send>
void AdManager::Request(AdType type, Send&& send) {
    Kalder* kalder = Kalder::Instance();
    if (!Online() || !Enabled(type) || IsPending(type) || !kalder) {
        return;  // dropped; nothing retries it later
    }
    send(*kalder);
    adRequests.push_back(type);
}

void AdManager::Settle(AdType type) {
    if (const auto it = std::find(adRequests.begin(), adRequests.end(), type);
        it != adRequests.end()) {
        adRequests.erase(it);
    }
}

void AdManager::SetStatus(AdType type, bool ready) {
    if (const auto it = adStatus.find(type); it != adStatus.end()) {
        it->second = ready;
    }
}

void AdManager::LoadBanner() {
    Request(AdType::Banner, [](Kalder& k) { k.LoadBanner(); });
}

void AdManager::LoadInterstitial() {
    Request(AdType::Interstitial, [](Kalder& k) { k.LoadInterstitial(); });
}

void AdManager::LoadRewardedVideo() {
    Request(AdType::Rewarded, [](Kalder& k) { k.LoadRewardedVideo(); });
}

void AdManager::HideBanner() {
    if (Kalder* kalder = Kalder::Instance()) {
        kalder->HideBanner();
    }
    Settle(AdType::Banner);
    SetStatus(AdType::Banner, false);
}

void AdManager::ShowInterstitial(Callback callback) {
    Kalder* kalder = Kalder::Instance();
    if (IsReady(AdType::Interstitial) && kalder) {
        // The shown ad's request is settled now, not at its close: the close tells the caller
        // before the facade's event, and a caller that asks for the next interstitial then
        // must not find this one still pending.
        Settle(AdType::Interstitial);
        interstitialShowing_ = true;
        kalder->ShowInterstitial(std::move(callback));
        return;
    }
    Orvanta::Utilities::Print(this, "Show Interstitial - Not Ready - Return");
    if (callback) {
        callback(s_editorRun);
    }
}

void AdManager::ShowRewardedVideo(Callback grantCallback, Callback dismissCallback) {
    Kalder* kalder = Kalder::Instance();
    if (IsReady(AdType::Rewarded) && kalder) {
        kalder->ShowRewardedVideo(std::move(grantCallback), std::move(dismissCallback));
        return;
    }
    Orvanta::Utilities::Print(this, "Show RewardedVideo - Not Ready - Return");
    if (grantCallback) {
        grantCallback(s_editorRun);
    }
    if (dismissCallback) {
        dismissCallback(s_editorRun);
    }
}

void AdManager::SetAttributionData(const std::string& adId) {
    try {
        if (Kalder* kalder = Kalder::Instance()) {
            kalder->SetAttributionData(adId);
        }
    } catch (const std::exception& failure) {
        engine::Log::Warning(failure.what());
    }
}

void AdManager::OnApplicationPause(bool paused) {
    if (paused || adStatus.empty()) {
        return;
    }
    Kalder* kalder = Kalder::Instance();
    adStatus[AdType::Banner] = false;
    adStatus[AdType::Interstitial] = kalder && kalder->IsInterstitialReady();
    adStatus[AdType::Rewarded] = kalder && kalder->IsRewardedVideoReady();
}

// --- the facade's events -----------------------------------------------------------------------

void AdManager::OnBannerReady(const std::string&, double) {
    SetStatus(AdType::Banner, true);
}

void AdManager::OnBannerFail(const std::string&) {
    SetStatus(AdType::Banner, false);  // the pending entry stays until HideBanner
}

void AdManager::OnInterstitialReady(const std::string&, double) {
    SetStatus(AdType::Interstitial, true);
}

void AdManager::OnInterstitialFail(const std::string&) {
    SetStatus(AdType::Interstitial, false);
    Settle(AdType::Interstitial);
}

void AdManager::OnInterstitialFailToShow(const std::string&) {
    Kalder* kalder = Kalder::Instance();
    SetStatus(AdType::Interstitial, kalder && kalder->IsInterstitialReady());
    SettleClosedInterstitial();
}

void AdManager::SettleClosedInterstitial() {
    if (interstitialShowing_) {
        interstitialShowing_ = false;  // settled when it was shown
        return;
    }
    Settle(AdType::Interstitial);
}

void AdManager::OnInterstitialDismiss() {
    SetStatus(AdType::Interstitial, false);
    SettleClosedInterstitial();
}

void AdManager::OnVideoReady(const std::string&, double) {
    SetStatus(AdType::Rewarded, true);
}

void AdManager::OnVideoFail(const std::string&) {
    SetStatus(AdType::Rewarded, false);
    Settle(AdType::Rewarded);
}

void AdManager::OnVideoFailToShow(const std::string&) {
    SetStatus(AdType::Rewarded, false);
    Settle(AdType::Rewarded);
}

void AdManager::OnVideoComplete() {
    Settle(AdType::Rewarded);
}

void AdManager::OnVideoDismiss() {
    SetStatus(AdType::Rewarded, false);
    Settle(AdType::Rewarded);
    LoadRewardedVideo();
}

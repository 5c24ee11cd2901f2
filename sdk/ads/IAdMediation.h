#pragma once
// IAdMediation: what the ad facade (Kalder) needs of a mediation network. An adapter loads,
// shows and hides the three kinds of ads and reports every outcome through seventeen events,
// raised on the main thread. The facade is its only caller and its only subscriber.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/store/Decimal.h"

class ISettings;

// The seventeen events of an adapter, in declaration order; each subscribes and unsubscribes
// on its own (engine::Event: one occurrence is removed, a handler never added changes nothing).
struct MediationEvents {
    engine::Event<const std::string& /*networkName*/, double /*ecpm*/> IOnBannerReady;
    engine::Event<const std::string& /*error*/> IOnBannerFail;
    engine::Event<const std::string& /*networkName*/> IOnBannerClick;
    engine::Event<const std::string& /*networkName*/, double /*ecpm*/> IOnInterstitialReady;
    engine::Event<const std::string& /*error*/> IOnInterstitialFail;
    engine::Event<> IOnInterstitialShow;
    engine::Event<const std::string& /*error*/> IOnInterstitialFailToShow;
    engine::Event<const std::string& /*networkName*/> IOnInterstitialClick;
    engine::Event<> IOnInterstitialDismiss;
    engine::Event<int /*status*/> IOnInterstitialStatusChange;
    engine::Event<const std::string& /*networkName*/, double /*ecpm*/> IOnRewardedReady;
    engine::Event<const std::string& /*errorMessage*/> IOnRewardedFail;
    engine::Event<> IOnRewardedShow;
    engine::Event<const std::string& /*error*/> IOnRewardedFailToShow;
    engine::Event<const std::string& /*networkName*/> IOnRewardedClick;
    engine::Event<> IOnRewardedComplete;
    engine::Event<> IOnRewardedDismiss;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // A banner shows itself once loaded; there is no separate show step.
    virtual void LoadBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowRewarded() = 0;

    // The seventeen events, each with its subscribe and unsubscribe.
    virtual MediationEvents& Events() = 0;

    // A completed in-app transaction; tags absent or a list of text.
    virtual void TrackIAPData(const std::string& transaction,
                              const Orvanta::Decimal& localizedPrice,
                              const std::string& isoCurrencyCode,
                              const std::optional<std::vector<std::string>>& tags) = 0;
    virtual void SetAttributionData(const std::string& adId) = 0;
    // The network's settings asset (may be absent); called once, before any subscription.
    virtual void SetConfig(const ISettings* conf) = 0;

protected:
    IAdMediation() = default;
    IAdMediation(const IAdMediation&) = default;
    IAdMediation& operator=(const IAdMediation&) = default;
};

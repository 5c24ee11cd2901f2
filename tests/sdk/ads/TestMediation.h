#pragma once
// An adapter for tests: it records every request and raises chosen events after chosen delays
// in real (unscaled) time, since an ad on screen stops game time. Readiness answers are set by
// the test.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/ads/IAdMediation.h"

class TestMediation : public engine::Component, public IAdMediation {
public:
    // What a request made of it, in order: "LoadBanner", "ShowRewarded", "SetConfig", ...
    std::vector<std::string> calls;
    const ISettings* config = nullptr;
    bool interstitialReady = false;
    bool rewardedReady = false;
    std::vector<std::string> lastTags;

    // Runs raise(Events()) once `delay` seconds of unscaled time have passed.
    void After(double delay, std::function<void(MediationEvents&)> raise);
    int waiting() const { return static_cast<int>(scheduled_.size()); }

    void Update() override;

    void LoadBanner() override { calls.emplace_back("LoadBanner"); }
    void HideBanner() override { calls.emplace_back("HideBanner"); }
    void LoadInterstitial() override { calls.emplace_back("LoadInterstitial"); }
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial() override { calls.emplace_back("ShowInterstitial"); }
    void LoadRewarded() override { calls.emplace_back("LoadRewarded"); }
    bool IsRewardedReady() override { return rewardedReady; }
    void ShowRewarded() override { calls.emplace_back("ShowRewarded"); }
    MediationEvents& Events() override { return events_; }
    void TrackIAPData(const std::string& transaction, const Orvanta::Decimal& price,
                      const std::string& iso,
                      const std::optional<std::vector<std::string>>& tags) override;
    void SetAttributionData(const std::string& adId) override;
    void SetConfig(const ISettings* conf) override;

    int Count(const std::string& call) const;

private:
    struct Scheduled {
        double at;
        std::function<void(MediationEvents&)> raise;
    };
    std::vector<Scheduled> scheduled_;
    MediationEvents events_;
};

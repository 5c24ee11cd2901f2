#pragma once
// The adapter the facade always attaches: every request is accepted and ignored, nothing is
// ever ready, and none of its events is ever raised. A show request therefore gets no answer
// at all; the ad manager answers show requests from its own readiness table.

#include "engine/core/Component.h"
#include "sdk/ads/IAdMediation.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class DefaultMediation : public engine::Component, public IAdMediation {
public:
    static constexpr const char* kTypeName = "DefaultMediation";
    static void Reflect(engine::TypeBuilder<DefaultMediation>&) {}

    void LoadBanner() override {}
    void HideBanner() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial() override {}
    void LoadRewarded() override {}
    bool IsRewardedReady() override { return false; }
    void ShowRewarded() override {}
    MediationEvents& Events() override { return events_; }
    void TrackIAPData(const std::string&, const Orvanta::Decimal&, const std::string&,
                      const std::optional<std::vector<std::string>>&) override {}
    void SetAttributionData(const std::string&) override {}
    void SetConfig(const ISettings*) override {}

private:
    MediationEvents events_;
};

#pragma once
// The events of the three kinds of ad, as handlers in one place: the facade (Kalder) takes them
// from its adapter and raises its own events, and the ad manager takes those from the facade.
// A handler does nothing unless its class overrides it.

#include <string>

class AdEventHandler {
public:
    virtual ~AdEventHandler() = default;

    virtual void OnBannerReady(const std::string& /*networkName*/, double /*ecpm*/) {}
    virtual void OnBannerFail(const std::string& /*error*/) {}
    virtual void OnBannerClick(const std::string& /*networkName*/) {}
    virtual void OnInterstitialReady(const std::string& /*networkName*/, double /*ecpm*/) {}
    virtual void OnInterstitialFail(const std::string& /*error*/) {}
    virtual void OnInterstitialShow() {}
    virtual void OnInterstitialFailToShow(const std::string& /*error*/) {}
    virtual void OnInterstitialClick(const std::string& /*networkName*/) {}
    virtual void OnInterstitialDismiss() {}
    virtual void OnInterstitialStatusChange(int /*status*/) {}  // the status goes no further
    virtual void OnVideoReady(const std::string& /*networkName*/, double /*ecpm*/) {}
    virtual void OnVideoFail(const std::string& /*errorMessage*/) {}
    virtual void OnVideoShow() {}
    virtual void OnVideoFailToShow(const std::string& /*error*/) {}
    virtual void OnVideoClick(const std::string& /*networkName*/) {}
    virtual void OnVideoComplete() {}
    virtual void OnVideoDismiss() {}
};

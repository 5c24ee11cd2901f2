#pragma once
// A test panel's component driving the ad manager from buttons: it asks for all three kinds
// when it starts, toggles the banner, and shows an interstitial or a rewarded video.

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class AdControls : public engine::Component {
public:
    static constexpr const char* kTypeName = "AdControls";
    static void Reflect(engine::TypeBuilder<AdControls>& type);

    void Start() override;
    void ToggleBannerAd();
    void ShowRewardedVideo();
    void ShowInterstitial();

    bool showBannerFlag() const { return showBanner; }

private:
    bool showBanner = true;
};

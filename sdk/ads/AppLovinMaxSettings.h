#pragma once
// Network identifiers of one mediation network (assets/Settings/Ads/AppLovinMaxSettings.json).

#include <string>

#include "sdk/ads/ISettings.h"

namespace engine {
template <class S>
class StructBuilder;
}

class AppLovinMaxSettings : public ISettings {
public:
    static void Reflect(engine::StructBuilder<AppLovinMaxSettings>& s);

    std::string AppLovinSDKKey;
    std::string BannerIdIOS;
    std::string InterstitialIdIOS;
    std::string RewardedVideoIdIOS;
    std::string BannerIdAndroid;
    std::string InterstitialIdAndroid;
    std::string RewardedVideoIdAndroid;
};

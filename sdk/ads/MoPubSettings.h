#pragma once
// Ad unit identifiers of one mediation network, several per ad kind
// (assets/Settings/Ads/MoPubSettings.json).

#include <string>
#include <vector>

#include "sdk/ads/ISettings.h"

namespace engine {
template <class S>
class StructBuilder;
}

class MoPubSettings : public ISettings {
public:
    static void Reflect(engine::StructBuilder<MoPubSettings>& s);

    std::vector<std::string> bannerIdIOS;
    std::vector<std::string> interstitialIdIOS;
    std::vector<std::string> rewardedVideoIdIOS;
    std::vector<std::string> bannerIdAndroid;
    std::vector<std::string> interstitialIdAndroid;
    std::vector<std::string> rewardedVideoIdAndroid;
};

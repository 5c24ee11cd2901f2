#pragma once
// Network identifiers of one mediation network (assets/Settings/Ads/AdmostSettings.json); the
// values belong to the published build and are empty here.

#include <string>

#include "sdk/ads/ISettings.h"

namespace engine {
template <class S>
class StructBuilder;
}

class AdmostSettings : public ISettings {
public:
    static void Reflect(engine::StructBuilder<AdmostSettings>& s);

    std::string ApplicationIdIOS;
    std::string BannerIdIOS;
    std::string InterstitialIdIOS;
    std::string RewardedVideoIdIOS;
    std::string ApplicationIdAndroid;
    std::string BannerIdAndroid;
    std::string InterstitialIdAndroid;
    std::string RewardedVideoIdAndroid;
};

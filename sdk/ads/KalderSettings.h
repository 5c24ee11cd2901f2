#pragma once
// The facade's settings asset (assets/Settings/Ads/KalderSettings.json): which network is on
// and the settings asset of each. The facade reads only admostSettings; the rest is carried
// for adapters.

#include <memory>

#include "sdk/ads/AdmostSettings.h"
#include "sdk/ads/AppLovinMaxSettings.h"
#include "sdk/ads/IronSourceSettings.h"
#include "sdk/ads/MoPubSettings.h"

class KalderSettings {
public:
    static void Reflect(engine::StructBuilder<KalderSettings>& s);

    bool isAdmostEnabled = false;
    std::shared_ptr<const AdmostSettings> admostSettings;
    std::shared_ptr<const AppLovinMaxSettings> appLovingSettings;
    std::shared_ptr<const IronSourceSettings> ironSourceSettings;
    std::shared_ptr<const MoPubSettings> moPubSettings;
};

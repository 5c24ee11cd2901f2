#pragma once
// Network identifiers of one mediation network (assets/Settings/Ads/IronSourceSettings.json).

#include <string>

#include "sdk/ads/ISettings.h"

namespace engine {
template <class S>
class StructBuilder;
}

class IronSourceSettings : public ISettings {
public:
    static void Reflect(engine::StructBuilder<IronSourceSettings>& s);

    std::string ApplicationIdIOS;
    std::string ApplicationIdAndroid;
};

#pragma once
// The SDK's analytics settings (a data asset). Nothing in the game reads them: the analytics
// manager starts its back-ends by itself.

#include <memory>
#include <string>

#include "sdk/analytics/OndrixEvents.h"

namespace Orvanta {

struct OndrixSettings {
    bool isFirebaseEnabled = false;
    bool isAdjustEnabled = false;
    bool isAdmostEnabled = false;
    bool isFBAnalyticsEnabled = false;
    std::shared_ptr<const OndrixEvents> customEvents;
    std::string adjustIOSAppToken;
    std::string adjustAndroidAppToken;

    static void Reflect(engine::StructBuilder<OndrixSettings>& s);
};

}  // namespace Orvanta

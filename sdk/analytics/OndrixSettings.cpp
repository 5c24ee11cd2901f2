#include "sdk/analytics/OndrixSettings.h"

#include "engine/data/FieldCodecs.h"

namespace Orvanta {

void OndrixSettings::Reflect(engine::StructBuilder<OndrixSettings>& s) {
    s.Field("isFirebaseEnabled", &OndrixSettings::isFirebaseEnabled)
        .Field("isAdjustEnabled", &OndrixSettings::isAdjustEnabled)
        .Field("isAdmostEnabled", &OndrixSettings::isAdmostEnabled)
        .Field("isFBAnalyticsEnabled", &OndrixSettings::isFBAnalyticsEnabled)
        .Field("customEvents", &OndrixSettings::customEvents)
        .Field("adjustIOSAppToken", &OndrixSettings::adjustIOSAppToken)
        .Field("adjustAndroidAppToken", &OndrixSettings::adjustAndroidAppToken);
}

}  // namespace Orvanta

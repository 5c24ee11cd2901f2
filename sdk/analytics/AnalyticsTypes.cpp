#include "sdk/analytics/AnalyticsTypes.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/TypeRegistry.h"
#include "sdk/analytics/AnalyticsConfig.h"
#include "sdk/analytics/AnalyticsManager.h"

void RegisterAnalyticsTypes(engine::TypeRegistry& registry) {
    AnalyticsConfig::RegisterLoader();
    registry.Register<AnalyticsManager>("AnalyticsManager");
}

#include "sdk/analytics/AnalyticsTypes.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/system/Log.h"
#include "sdk/analytics/AdjustEventTxtHelper.h"
#include "sdk/analytics/AnalyticsConfig.h"
#include "sdk/analytics/Ondrix.h"
#include "sdk/analytics/OndrixController.h"
#include "sdk/analytics/OndrixEvents.h"
#include "sdk/analytics/OndrixSettings.h"

namespace {

// A data asset read as one record: its keys are the record's fields.
template <class A>
void RegisterRecordLoader() {
    engine::Resources::RegisterLoader<A>(
        {".json"}, [](const engine::LoadSource& src) -> std::shared_ptr<const A> {
            if (!src.json) {
                src.Error("expected a JSON file");
                return nullptr;
            }
            engine::FieldContext ctx(src.label);
            auto made = std::make_shared<A>();
            const bool ok = engine::ReadValue(*src.json, *made, ctx);
            for (const std::string& problem : ctx.problems()) {
                engine::Log::Error(problem);
            }
            return ok && ctx.problems().empty() ? made : nullptr;
        });
}

}  // namespace

void RegisterAnalyticsTypes(engine::TypeRegistry& registry) {
    AnalyticsConfig::RegisterLoader();
    RegisterRecordLoader<Orvanta::OndrixEvents>();
    RegisterRecordLoader<Orvanta::OndrixSettings>();
    registry.Register<Orvanta::Ondrix>("Ondrix");
    registry.Register<Orvanta::OndrixController>("OndrixController");
    registry.Register<Orvanta::AdjustEventTxtHelper>("AdjustEventTxtHelper");
}

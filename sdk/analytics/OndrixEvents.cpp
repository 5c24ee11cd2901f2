#include "sdk/analytics/OndrixEvents.h"

#include "engine/data/FieldCodecs.h"

namespace Orvanta {

void OndrixEvents::Reflect(engine::StructBuilder<OndrixEvents>& s) {
    s.Field("firebaseEvents", &OndrixEvents::firebaseEvents)
        .Field("adjustEvents", &OndrixEvents::adjustEvents)
        .Field("facebookEvents", &OndrixEvents::facebookEvents);
}

std::optional<std::string> OndrixEvents::GetEventCode(std::string_view currentEvent) const {
    for (const CustomEvent& entry : adjustEvents) {
        if (entry.Name == currentEvent) {
            return entry.eventCodeAndroid;
        }
    }
    return std::nullopt;
}

}  // namespace Orvanta

#include "sdk/analytics/CustomEvent.h"

#include "engine/data/FieldCodecs.h"

namespace Orvanta {

void CustomEvent::Reflect(engine::StructBuilder<CustomEvent>& s) {
    s.Field("Name", &CustomEvent::Name)
        .Field("eventCodeIOS", &CustomEvent::eventCodeIOS)
        .Field("eventCodeAndroid", &CustomEvent::eventCodeAndroid);
}

}  // namespace Orvanta

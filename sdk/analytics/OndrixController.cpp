#include "sdk/analytics/OndrixController.h"

#include "engine/data/FieldCodecs.h"
#include "sdk/analytics/Ondrix.h"

namespace Orvanta {

void OndrixController::Reflect(engine::TypeBuilder<OndrixController>& type) {
    type.Method("InitializeOndrix", &OndrixController::InitializeOndrix)
        .Method("TrackEvent", &OndrixController::TrackEvent);
}

void OndrixController::InitializeOndrix() {
    if (Ondrix* live = Ondrix::Instance()) {
        live->Initialize();
    }
}

}  // namespace Orvanta

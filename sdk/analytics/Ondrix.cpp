#include "sdk/analytics/Ondrix.h"

#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "sdk/analytics/OndrixSettings.h"

namespace Orvanta {

engine::Ref<Ondrix> Ondrix::instance_;

void Ondrix::Reflect(engine::TypeBuilder<Ondrix>& type) {
    type.Field("settings", &Ondrix::settings);
}

void Ondrix::Awake() {
    if (!instance_) {
        instance_ = this;
        static const bool registered = [] {
            engine::StaticResets::Register([] { instance_.reset(); });
            return true;
        }();
        (void)registered;
    } else {
        world().Destroy(&gameObject());
    }
    world().DontDestroyOnLoad(gameObject());
}

}  // namespace Orvanta

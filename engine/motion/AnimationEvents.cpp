#include "engine/motion/AnimationEvents.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeRegistry.h"
#include "engine/motion/AnimationClip.h"
#include "engine/system/Log.h"

namespace engine {

void SendAnimationEvent(GameObject& target, const ClipEvent& event) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    // A handler may add or remove components: walk handles taken beforehand.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target.components()) {
        receivers.emplace_back(c.get());
    }
    bool received = false;
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || c->destroying()) {
            continue;
        }
        const TypeInfo* type = registry.TypeOf(*c);
        const MethodInfo* method = type ? type->FindMethod(event.function) : nullptr;
        if (!method) {
            continue;
        }
        received = true;
        std::string error;
        if (!registry.Invoke(*c, *type, *method, event.arg, &error)) {
            Log::Warning("animation event on '" + target.name() + "': " + error);
        }
    }
    if (!received) {
        Log::Warning("animation event '" + event.function + "' on '" + target.name() +
                     "' has no receiver");
    }
}

}  // namespace engine

#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsSettings.h"

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned bits = 0;
    for (std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) {
            bits |= 1u << layer;
        }
    }
    return LayerMask(static_cast<int>(bits));
}

int LayerMask::NameToLayer(std::string_view name) {
    return PhysicsSettings::Active().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    return PhysicsSettings::Active().LayerToName(layer);
}

}  // namespace engine

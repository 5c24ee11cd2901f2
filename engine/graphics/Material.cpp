#include "engine/graphics/Material.h"

namespace engine {

std::optional<BlendMode> ParseBlendMode(std::string_view name) {
    if (name == "opaque") {
        return BlendMode::Opaque;
    }
    if (name == "transparent") {
        return BlendMode::Transparent;
    }
    if (name == "additive") {
        return BlendMode::Additive;
    }
    return std::nullopt;
}

std::string_view BlendModeName(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            return "opaque";
        case BlendMode::Transparent:
            return "transparent";
        case BlendMode::Additive:
            return "additive";
    }
    return "opaque";
}

int Material::renderQueue() const {
    if (renderQueue_) {
        return *renderQueue_;
    }
    return blend == BlendMode::Opaque ? kOpaqueQueue : kTransparentQueue;
}

}  // namespace engine

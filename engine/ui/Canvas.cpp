#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactor(glm::vec2 screenSize) const {
    const float sx = referenceResolution.x > 0.0f ? screenSize.x / referenceResolution.x : 1.0f;
    const float sy = referenceResolution.y > 0.0f ? screenSize.y / referenceResolution.y : 1.0f;
    switch (scaleMode) {
        case CanvasScaleMode::MatchWidth:
            return sx;
        case CanvasScaleMode::MatchHeight:
            return sy;
        case CanvasScaleMode::Fit:
            break;
    }
    return std::min(sx, sy);
}

void Canvas::Awake() {
    world().System<UiSystem>();
}

}  // namespace engine

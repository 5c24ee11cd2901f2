#pragma once
// What a widget is told about a pointer event.

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels, origin bottom left
    glm::vec2 pressPosition{0.0f};  // where the press went down
    Ref<GameObject> pointerPress;   // the widget object that got the down
    Ref<GameObject> hit;            // the topmost blocking object under the pointer (may be empty)
};

}  // namespace engine

#pragma once
// Canvas: the root of a UI tree. Its children are laid out in canvas units on the reference
// resolution (1080 × 1920, portrait) and scaled to the screen by one factor:
//   Fit          min(screen.x / ref.x, screen.y / ref.y): the whole reference area is visible;
//                on a taller phone the extra height goes to the anchors (the default)
//   MatchWidth   screen.x / ref.x
//   MatchHeight  screen.y / ref.y
// The canvas rectangle is the whole screen, so its size in canvas units is screen / scale.
// Canvases draw in sortingOrder, then hierarchy order; a Canvas below another one is a plain
// container. The first canvas to wake adds the UiSystem (pointer routing) to its world.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class CanvasScaleMode { Fit, MatchWidth, MatchHeight };

class Canvas : public Component {
public:
    static void Reflect(TypeBuilder<Canvas>& type);

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    CanvasScaleMode scaleMode = CanvasScaleMode::Fit;
    int sortingOrder = 0;

    // Pixels per canvas unit on a screen of this size.
    float ScaleFactor(glm::vec2 screenSize) const;

    void Awake() override;
};

}  // namespace engine

#pragma once
// RectTransform: the rectangle of a UI object, beside its Transform (same object).
//
// Placement, in canvas units, against the parent's rectangle P (the canvas: the whole screen):
//   anchor box  A = [P.min + anchorMin * P.size, P.min + anchorMax * P.size]
//   size        = A.size + sizeDelta                     (anchors equal: sizeDelta is the size)
//   pivot point = A.min + A.size * pivot + anchoredPosition + transform.localPosition.xy
//   rectangle   = around the pivot point: [-pivot, 1 - pivot] * size * transform.localScale.xy
// The Transform's localScale scales the object and its subtree about its pivot (a pressed
// button draws and hit-tests smaller); its localPosition is an extra offset in canvas units on
// top of anchoredPosition (code that nudges or tweens an object's local position moves it on
// screen). Rotation is ignored. An object under a canvas without a RectTransform fills its
// parent's rectangle (anchors 0..1, no offset), still scaled by its own localScale.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

template <class T>
class TypeBuilder;
class GameObject;
class World;

class RectTransform : public Component {
public:
    static void Reflect(TypeBuilder<RectTransform>& type);

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // This object's rectangle on the world's screen (Input::screenSize); an empty rectangle
    // when the object is not under a Canvas.
    UiRect screenRect() const;
    // The pivot point in screen pixels.
    glm::vec2 screenPivot() const;
};

// Where an object under a canvas sits on a screen of the given size.
struct UiPlacement {
    UiRect rect;               // screen pixels
    glm::vec2 pivot{0.0f};     // the pivot point, screen pixels
    glm::vec2 scale{1.0f};     // pixels per canvas unit here (canvas scale × localScales)
    bool underCanvas = false;  // false: no Canvas above (rect empty)
};

// The world's screen in pixels (Input::screenSize; the default screen without an Input).
glm::vec2 UiScreenSize(const World& world);

UiPlacement PlaceUiObject(const GameObject& object, glm::vec2 screenSize);
// The same, one step at a time from the canvas down (what a walk over the tree uses).
UiPlacement PlaceCanvas(const GameObject& canvasObject, glm::vec2 screenSize);
UiPlacement PlaceUiChild(const UiPlacement& parent, const GameObject& child);

// Moves the object (through its Transform's localPosition) so that its pivot lands on the
// screen point p. Keeps an object in place on screen across a reparent: read screenPivot()
// before, call this after.
void SetScreenPivot(GameObject& object, glm::vec2 p, glm::vec2 screenSize);

}  // namespace engine

#pragma once
// UiSystem: pointer routing for the UI (step 2 of the frame, RoutePointer).
//
// Each frame it reads the world's Input:
//   pointer went down  the topmost hit (see UiDraw.h: the last blocking graphic in draw order
//                      whose rectangle holds the point) picks the nearest Selectable on that
//                      object or above it; that widget gets OnPointerDown and is remembered
//   pointer went up    the remembered widget gets OnPointerUp; when the topmost hit at the
//                      release leads to the same widget, it then gets OnPointerClick
// A widget gets events only while it is active and enabled and its canvas groups are
// interactable; a hit on a graphic with no widget above it still blocks (nothing under it is
// pressed). Input itself is not consumed: game code asks pointerOverUi() when it needs to.
//
// It also installs the Input tap resolver: `tap NAME` and `down NAME` press the centre of the
// screen rectangle of the first active object called NAME that is under a canvas.
// The first Canvas to wake adds this system; tests may add it directly.

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World& world);

    void RoutePointer() override;

    // The topmost blocking object under the screen point, or nullptr.
    GameObject* Raycast(glm::vec2 screenPoint) const;
    // True when the pointer's last press went down on a blocking UI object, unless the widget
    // it reached passes presses to the game (Selectable::PassesPressToGame).
    bool pointerOverUi() const { return pressOverUi_; }
    // The centre, in screen pixels, of the named UI object (what `tap NAME` presses).
    std::optional<glm::vec2> CentreOf(std::string_view name) const;

private:
    // The widget a hit leads to: the nearest Selectable on it or above, when deliverable.
    static Selectable* WidgetOn(GameObject* hit);

    Ref<Selectable> pressed_;
    glm::vec2 pressPosition_{0.0f};
    bool pressOverUi_ = false;
};

}  // namespace engine

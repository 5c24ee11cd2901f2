#pragma once
// Selectable: the base of widgets that take pointer events (Button, Toggle). The UiSystem
// hands a press to the nearest Selectable on the hit object or above it, and only while the
// widget is active and enabled and its canvas groups are interactable. Each handler decides
// for itself whether IsInteractable() lets it act.

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

template <class T>
class TypeBuilder;

class Selectable : public Component {
public:
    static void Reflect(TypeBuilder<Selectable>& type);

    bool interactable = true;

    // The widget's own flag and its canvas groups; subclasses may replace the test.
    virtual bool IsInteractable() const;
    // A press on most widgets belongs to the UI alone; a widget that is a play surface (a
    // button held to drive the game) lets the game hear the press and its release too.
    virtual bool PassesPressToGame() const { return false; }

    // eventData is nullptr when called from code without a pointer event.
    virtual void OnPointerDown(const PointerEventData* eventData);
    virtual void OnPointerUp(const PointerEventData* eventData);
    virtual void OnPointerClick(const PointerEventData* eventData);

    bool isPressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

}  // namespace engine

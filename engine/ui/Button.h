#pragma once
// Button: on a click, while IsActive() and IsInteractable(), runs its scene-bound click list
// (`onClick` in data: [{"target": ..., "component": ..., "method": ..., "arg": ...}]) and then
// raises `clicked` for code.

#include "engine/core/Event.h"
#include "engine/data/ClickList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    static void Reflect(TypeBuilder<Button>& type);

    ClickList onClick;
    Event<> clicked;

    void OnPointerClick(const PointerEventData* eventData) override;
    // A click from code, as if tapped (the scene list included).
    void Press() { OnPointerClick(nullptr); }
};

}  // namespace engine

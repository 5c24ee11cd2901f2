#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

void Selectable::OnPointerDown(const PointerEventData*) {
    pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData*) {
    pressed_ = false;
}

void Selectable::OnPointerClick(const PointerEventData*) {}

}  // namespace engine

#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData*) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
    clicked.Raise();
}

}  // namespace engine

#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::isOn(bool value) {
    if (value == isOn_) {
        return;
    }
    isOn_ = value;
    Show();
    onValueChanged.Invoke();
    valueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    Show();
}

void Toggle::OnPointerClick(const PointerEventData*) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    isOn(!isOn_);
}

void Toggle::Awake() {
    Show();
}

void Toggle::Show() {
    if (GameObject* on = graphic.get()) {
        on->SetActive(isOn_);
    }
    if (GameObject* off = offGraphic.get()) {
        off->SetActive(!isOn_);
    }
}

}  // namespace engine

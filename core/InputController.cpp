#include "core/InputController.h"

#include "engine/input/Input.h"

namespace {

bool& deactivated() {
    static bool flag = false;
    static const bool resetWithWorld = [] {
        engine::StaticEvents::Register([] { flag = false; });
        return true;
    }();
    (void)resetWithWorld;
    return flag;
}

glm::vec2 PointerPosition() {
    const auto p = engine::Input::mousePosition();
    return {p.x, p.y};
}

}  // namespace

bool InputController::IsInputDeactivated() {
    return deactivated();
}

void InputController::IsInputDeactivated(bool value) {
    deactivated() = value;
}

void InputController::Update() {
    if (IsInputDeactivated()) {
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        _firstPosition = PointerPosition();
        OnPressPerformed.Raise();
        _isDragging = true;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        _lastPosition = PointerPosition();
        OnPressCancelled.Raise();
        _isDragging = false;
        return;
    }
    if (_isDragging) {
        const glm::vec2 position = PointerPosition();
        _dragVector = position - _firstPosition;
        OnDragVector.Raise(_dragVector * 0.02f);
        OnDragPosition.Raise(position);
        _firstPosition = position;
    }
}

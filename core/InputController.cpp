#include "core/InputController.h"

#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace {

bool& deactivated() {
    static bool flag = false;
    static const bool resetWithWorld = [] {
        engine::StaticResets::Register([] { flag = false; });
        return true;
    }();
    (void)resetWithWorld;
    return flag;
}

// A press that lands on a button or another blocking UI object belongs to the UI; a widget that
// is a play surface (the polishing side buttons) leaves it to the game.
bool PressIsOnUi(const engine::World& world) {
    const auto* ui = world.GetSystem<engine::UiSystem>();
    return ui && ui->pointerOverUi();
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
    if (engine::Input::GetMouseButtonDown(0) && PressIsOnUi(world())) {
        _isPressOnUi = true;
        return;
    }
    if (_isPressOnUi) {
        _isPressOnUi = !engine::Input::GetMouseButtonUp(0);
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

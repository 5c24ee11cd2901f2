#include "Scripts/UI/GuidePrompt.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Scripts/Behaviours/GestureCue.h"
#include "Scripts/Behaviours/SubGame.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "core/InputController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace {
constexpr float kReferenceHeight = 1920.0f;
}

void GuidePrompt::Reflect(engine::TypeBuilder<GuidePrompt>& type) {
    type.Field("_panelName", &GuidePrompt::_panelName)
        .Required()
        .Field("_text", &GuidePrompt::_text)
        .Field("_gesture", &GuidePrompt::_gesture)
        .Field("_target", &GuidePrompt::_target)
        .Field("_dragTo", &GuidePrompt::_dragTo)
        .Field("_stage", &GuidePrompt::_stage)
        .Field("_cue", &GuidePrompt::_cue)
        .Field("_pressRadius", &GuidePrompt::_pressRadius)
        .Field("_onButton", &GuidePrompt::_onButton)
        .Field("_screenOffset", &GuidePrompt::_screenOffset)
        .Field("_viewPoint", &GuidePrompt::_viewPoint)
        .Field("_firstDelay", &GuidePrompt::_firstDelay)
        .Field("_idleSeconds", &GuidePrompt::_idleSeconds);
}

void GuidePrompt::Start() {
    Subscribe(true);
    if (!_stage) {
        Arm(true);
    }
}

void GuidePrompt::OnDisable() {
    Show(false);
}

void GuidePrompt::OnDestroy() {
    Show(false);
    if (_isSubscribed) {
        Subscribe(false);
    }
}

void GuidePrompt::Subscribe(bool subscribe) {
    _isSubscribed = subscribe;
    auto bind = [this, subscribe](auto& event, auto method) {
        event.Subscribed(this, method, subscribe);
    };
    bind(InputController::OnPressPerformed, &GuidePrompt::Pressed);
    bind(InputController::OnPressCancelled, &GuidePrompt::Released);
    bind(InputController::OnDragVector, &GuidePrompt::Dragged);
    bind(SubGame::OnAnySubGameStarted, &GuidePrompt::StageStarted);
    bind(SubGame::OnAnySubGameFinalized, &GuidePrompt::StageEnded);
    bind(SurvivorGame::OnGameFinalized, &GuidePrompt::PlayOver);
}

void GuidePrompt::StageStarted(const SubGame& stage) {
    if (&stage == _stage.get()) {
        Arm(true);
    }
}

void GuidePrompt::StageEnded(const SubGame& stage, bool) {
    if (&stage == _stage.get()) {
        Arm(false);
    }
}

void GuidePrompt::Arm(bool armed) {
    _isArmed = armed;
    _wasShown = false;
    _idle = 0.0f;
    // A finger already down when the stage starts is already doing what the prompt would ask.
    _isHeld = armed && engine::Input::GetMouseButton(0);
    if (!armed) {
        Show(false);
    } else if (!_isHeld && _firstDelay <= 0.0f && !InputController::IsInputDeactivated()) {
        Show(true);  // on the stage's first frame, before any press can pass it by
    }
}

bool GuidePrompt::IsOnButton() const {
    const glm::vec3 at = engine::Input::mousePosition();
    const auto buttons = world().FindObjectsOfType<engine::Selectable>();
    return std::any_of(buttons.begin(), buttons.end(), [at](const engine::Selectable* button) {
        const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
        return button->PassesPressToGame() && button->IsInteractable() && rect &&
               rect->screenRect().Contains({at.x, at.y});
    });
}

bool GuidePrompt::IsRightPress() const {
    const auto* cue = dynamic_cast<const GestureCue*>(_cue.get());
    if (cue && !cue->IsGestureWanted()) {
        return false;
    }
    if (_pressRadius > 0.0f) {
        const glm::vec2 screen = engine::UiScreenSize(world());
        const glm::vec3 at = engine::Input::mousePosition();
        const float scale = screen.y / kReferenceHeight;
        const glm::vec2 target = ScreenPoint(screen) - _screenOffset * scale;  // not the hand's
        if (glm::distance(glm::vec2(at.x, at.y), target) > _pressRadius * scale) {
            return false;
        }
    }
    return !_onButton || IsOnButton();  // the search over the buttons last: it is the dear one
}

void GuidePrompt::Pressed() {
    _idle = 0.0f;
    if (_isArmed && !IsRightPress()) {
        if (!InputController::IsInputDeactivated()) {
            Show(true);
        }
        return;
    }
    _isHeld = true;
    Show(false);
}

void GuidePrompt::Update() {
    // Input off is the level's end, however it came: nothing is to be done any more.
    if (InputController::IsInputDeactivated()) {
        Show(false);
        return;
    }
    if (!_isArmed || _isHeld) {
        return;
    }
    // A hold that began off the target (or as the view moved in) counts once it is on it.
    if (_gesture == Gesture::Hold && engine::Input::GetMouseButton(0) && IsRightPress()) {
        Pressed();
        return;
    }
    if (_isShown) {
        return;
    }
    _idle += engine::Time::deltaTime();
    if (_idle >= (_wasShown ? _idleSeconds : _firstDelay)) {
        Show(true);
    }
}

void GuidePrompt::Show(bool shown) {
    if (_isShown == shown) {
        return;
    }
    _isShown = shown;
    _wasShown = _wasShown || shown;
    _idle = 0.0f;
    (shown ? OnGuideShown : OnGuideHidden).Raise(*this);
}

glm::vec2 GuidePrompt::Project(const engine::GameObject* target, glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::main();
    glm::vec2 at = _viewPoint * screen;
    if (target && camera) {
        const glm::vec3 p = camera->WorldToScreenPoint(target->transform().position(), screen);
        if (p.z > 0.0f) {
            at = glm::vec2(p);
        }
    }
    return at + _screenOffset * (screen.y / kReferenceHeight);
}

glm::vec2 GuidePrompt::ScreenPoint(glm::vec2 screen) const {
    return Project(_target.get(), screen);
}

glm::vec2 GuidePrompt::DragEndPoint(glm::vec2 screen) const {
    return _dragTo ? Project(_dragTo.get(), screen) : ScreenPoint(screen);
}

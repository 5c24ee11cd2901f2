#include "Scripts/UI/PressRipple.h"

#include <algorithm>

#include "Scripts/Behaviours/SurvivorGame.h"
#include "Scripts/UI/GuidePrompt.h"
#include "core/InputController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

void PressRipple::Reflect(engine::TypeBuilder<PressRipple>& type) {
    type.Field("_ring", &PressRipple::_ring).Required().Field("_seconds", &PressRipple::_seconds);
}

void PressRipple::Start() {
    InputController::OnPressPerformed.Subscribe(this, &PressRipple::Pressed);
    if (engine::Image* ring = _ring.get()) {
        ring->gameObject().SetActive(false);
    }
}

void PressRipple::OnDestroy() {
    InputController::OnPressPerformed.Unsubscribe(this, &PressRipple::Pressed);
}

bool PressRipple::IsPressWanted() const {
    const auto prompts = world().FindObjectsOfType<GuidePrompt>();
    const auto armed = [](const GuidePrompt* prompt) { return prompt->isArmed(); };
    const auto missed = [](const GuidePrompt* prompt) { return prompt->MissesTarget(); };
    return std::any_of(prompts.begin(), prompts.end(), armed) &&
           std::none_of(prompts.begin(), prompts.end(), missed);
}

void PressRipple::Pressed() {
    // Before a mini-game is on the press starts the level; a gesture asked for and not missed
    // plays.
    engine::Image* ring = _ring.get();
    const SurvivorGame* game = world().FindObjectOfType<SurvivorGame>();
    if (!ring || !game || !game->isInitialized() || IsPressWanted()) {
        return;
    }
    const glm::vec3 at = engine::Input::mousePosition();
    ring->gameObject().SetActive(true);
    engine::SetScreenPivot(ring->gameObject(), {at.x, at.y}, engine::UiScreenSize(world()));
    _time = 0.0f;
}

void PressRipple::LateUpdate() {
    engine::Image* ring = _ring.get();
    if (_time < 0.0f || !ring) {
        return;
    }
    _time += engine::Time::unscaledDeltaTime();
    const float k = std::min(1.0f, _time / _seconds);
    ring->transform().localScale(glm::vec3(0.3f + 0.9f * k));
    ring->alpha(0.8f * (1.0f - k));
    if (k >= 1.0f) {
        _time = -1.0f;
        ring->gameObject().SetActive(false);
    }
}

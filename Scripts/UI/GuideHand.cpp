#include "Scripts/UI/GuideHand.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiExits.h"

namespace {
constexpr float kLabelMargin = 0.01f;  // of the screen's height, kept clear at its sides

// 0 at rest, 1 pressed in: how far into a gesture's cycle the finger is down.
float PressDepth(GuidePrompt::Gesture gesture, float phase) {
    switch (gesture) {
        case GuidePrompt::Gesture::Hold:
            return phase < 0.2f ? phase / 0.2f : (phase < 0.8f ? 1.0f : (1.0f - phase) / 0.2f);
        case GuidePrompt::Gesture::Tap:
            return std::max(0.0f, 1.0f - std::abs(phase - 0.35f) / 0.12f);
        case GuidePrompt::Gesture::Drag:
            return phase < 0.85f ? 1.0f : 0.0f;
    }
    return 0.0f;
}
}  // namespace

void GuideHand::Reflect(engine::TypeBuilder<GuideHand>& type) {
    type.Field("_hand", &GuideHand::_hand)
        .Required()
        .Field("_finger", &GuideHand::_finger)
        .Field("_ring", &GuideHand::_ring)
        .Field("_label", &GuideHand::_label)
        .Field("_period", &GuideHand::_period);
}

void GuideHand::Awake() {
    GuidePrompt::OnGuideShown.Subscribe(this, &GuideHand::PromptShown);
    GuidePrompt::OnGuideHidden.Subscribe(this, &GuideHand::PromptHidden);
    if (engine::GameObject* hand = _hand.get()) {
        hand->SetActive(false);
    }
    if (const engine::GameObject* box = LabelBox()) {
        _labelX = box->transform().localPosition().x;
    }
}

void GuideHand::OnDestroy() {
    GuidePrompt::OnGuideShown.Unsubscribe(this, &GuideHand::PromptShown);
    GuidePrompt::OnGuideHidden.Unsubscribe(this, &GuideHand::PromptHidden);
}

void GuideHand::PromptShown(GuidePrompt& prompt) {
    _prompt = &prompt;
    _time = 0.0f;
    if (engine::Text* label = _label.get()) {
        label->text = prompt.text();
    }
    if (engine::GameObject* hand = _hand.get()) {
        hand->SetActive(true);
    }
    Place(prompt);
}

void GuideHand::PromptHidden(const GuidePrompt& prompt) {
    if (_prompt.get() != &prompt) {
        return;  // a later prompt has the hand already
    }
    _prompt = nullptr;
    if (engine::GameObject* hand = _hand.get()) {
        engine::UiExits::SetActive(*hand, false);
    }
}

void GuideHand::LateUpdate() {
    const GuidePrompt* prompt = _prompt.get();
    if (!prompt) {
        if (engine::GameObject* hand = _hand.get(); hand && hand->activeSelf()) {
            hand->SetActive(false);  // its prompt went with its mini-game
        }
        return;
    }
    _time += engine::Time::unscaledDeltaTime();
    Place(*prompt);
}

void GuideHand::Place(const GuidePrompt& prompt) {
    engine::GameObject* hand = _hand.get();
    if (!hand) {
        return;
    }
    const glm::vec2 screen = engine::UiScreenSize(world());
    const float phase = std::fmod(_time, _period) / _period;
    const float depth = PressDepth(prompt.gesture(), phase);
    glm::vec2 at = prompt.ScreenPoint(screen);
    if (prompt.gesture() == GuidePrompt::Gesture::Drag) {
        const float stroke = std::min(1.0f, phase / 0.85f);
        const float eased = stroke * stroke * (3.0f - 2.0f * stroke);
        at += (prompt.DragEndPoint(screen) - at) * eased;
    }
    engine::SetScreenPivot(*hand, at, screen);
    KeepLabelOnScreen(screen);
    if (engine::GameObject* finger = _finger.get()) {
        finger->transform().localScale(glm::vec3(1.0f - 0.15f * depth));
    }
    if (engine::Image* ring = _ring.get()) {
        // The ring spreads and fades from the moment the finger is down.
        const float grow = depth > 0.0f ? std::min(1.0f, phase / 0.8f) : 0.0f;
        ring->transform().localScale(glm::vec3(0.4f + 0.9f * grow));
        ring->alpha(depth > 0.0f ? 0.9f * (1.0f - grow) : 0.0f);
    }
}

// The label's backing: the object the text fills, or the text itself when it sits on the hand.
engine::GameObject* GuideHand::LabelBox() const {
    engine::Text* label = _label.get();
    if (!label) {
        return nullptr;
    }
    engine::GameObject* parent = label->gameObject().parent();
    return parent && parent != _hand.get() ? parent : &label->gameObject();
}

void GuideHand::KeepLabelOnScreen(glm::vec2 screen) {
    engine::GameObject* box = LabelBox();
    engine::GameObject* holder = box ? box->parent() : nullptr;
    if (!holder) {
        return;
    }
    glm::vec3 local = box->transform().localPosition();
    local.x = _labelX;
    box->transform().localPosition(local);
    const engine::UiRect rect = engine::PlaceUiObject(*box, screen).rect;
    const float margin = screen.y * kLabelMargin;
    float shift = 0.0f;
    if (rect.min.x < margin) {
        shift = margin - rect.min.x;
    } else if (rect.max.x > screen.x - margin) {
        shift = screen.x - margin - rect.max.x;
    }
    const float pixelsPerUnit = engine::PlaceUiObject(*holder, screen).scale.x;
    if (shift != 0.0f && pixelsPerUnit > 0.0f) {
        local.x += shift / pixelsPerUnit;
        box->transform().localPosition(local);
    }
}

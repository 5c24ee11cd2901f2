#include "core/CustomButton.h"

#include "core/TransformTools.h"
#include "core/UIManager.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Tween.h"

void CustomButton::Reflect(engine::TypeBuilder<::CustomButton>& type) {
    type.Base<engine::Button>().Field("DontPlayAnimation", &CustomButton::DontPlayAnimation);
}

void CustomButton::Initialize(::UIManager* uiManager, std::function<void()> onClick, bool active) {
    Begin(uiManager, active);
    mOnClick.Clear();
    if (onClick) {
        mOnClick.Subscribe(std::move(onClick), this);
    }
    mStartScale = transform().localScale();
    if (mStartScale.x < 0.1f) {  // a button that pops in later rests at full size
        mStartScale = glm::vec3(1.0f);
    }
    SetEnabled(true);
    initialScale = transform().localScale();
    initialPos = transform().position();
}

void CustomButton::SetEnabled(bool _isEnabled) {
    isEnabled = _isEnabled;
}

void CustomButton::OnPointerDown(const engine::PointerEventData* eventData) {
    if (!isEnabled) {
        return;
    }
    if (Animates()) {
        _spring.Kill();
        transform().localScale(mStartScale - glm::vec3(0.1f));
    }
    engine::Button::OnPointerDown(eventData);
    if (eventData) {
        mOnPointerDown.Raise(*eventData);
    }
    TransformTools::Y(transform(), -10.0f);
}

void CustomButton::OnPointerUp(const engine::PointerEventData* eventData) {
    if (!isEnabled) {
        return;
    }
    engine::Button::OnPointerUp(eventData);
    if (Animates()) {
        // Back to rest past it and settling, so that the release is felt as well as the press.
        _spring.Kill();
        _spring = engine::Tween::Scale(transform(), mStartScale, kSpringSeconds)
                      .SetEase(engine::Ease::OutBack);
    }
    if (eventData) {
        mOnPointerUp.Raise(*eventData);
    }
    TransformTools::Y(transform(), 10.0f);
}

void CustomButton::OnPointerClick(const engine::PointerEventData* eventData) {
    if (!isEnabled) {
        return;
    }
    if (eventData) {
        engine::Button::OnPointerClick(eventData);  // the scene-bound click list
        mOnClickWithData.Raise(*eventData);
    }
    mOnClick.Raise();
}

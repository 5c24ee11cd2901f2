#include "core/UIPanel.h"

#include "core/UIManager.h"
#include "core/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tween.h"

::UIManager* UIPanel::UIManager() const {
    return uiManager_.get();
}

void UIPanel::UIManager(::UIManager* value) {
    uiManager_ = value;
}

void UIPanel::Initialize(::UIManager* uiManager) {
    uiManager_ = uiManager;
    CustomBehaviour::Initialize(uiManager ? uiManager->GameManager() : nullptr);
}

void UIPanel::ShowPanel() {
    const engine::CanvasGroup* group = CanvasGroup();
    const bool hidden = !gameObject().activeInHierarchy() || (group && group->alpha() <= 0.0f);
    gameObject().SetActive(true);
    Utilities::Open(CanvasGroup());
    if (hidden) {
        SwellIn();
    }
    OnPanelShown.Raise(*this);
}

void UIPanel::SwellIn() {
    // From a little small to its size, just past it and back, rather than popping up whole.
    if (!swell_) {
        restScale_ = transform().localScale();
    }
    swell_.Kill();
    transform().localScale(restScale_ * kSwellFrom);
    swell_ =
        engine::Tween::Scale(transform(), restScale_, kSwellSeconds).SetEase(engine::Ease::OutBack);
}

void UIPanel::HidePanel() {
    Utilities::Close(CanvasGroup());
    OnPanelHidden.Raise(*this);
}

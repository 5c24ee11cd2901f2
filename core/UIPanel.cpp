#include "core/UIPanel.h"

#include "core/UIManager.h"
#include "core/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UiExits.h"

::UIManager* UIPanel::UIManager() const {
    return _uiManager.get();
}

void UIPanel::UIManager(::UIManager* value) {
    _uiManager = value;
}

void UIPanel::Initialize(::UIManager* uiManager) {
    _uiManager = uiManager;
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
    if (!_swell) {
        _restScale = transform().localScale();
    }
    _swell.Kill();
    transform().localScale(_restScale * kSwellFrom);
    _swell =
        engine::Tween::Scale(transform(), _restScale, kSwellSeconds).SetEase(engine::Ease::OutBack);
}

void UIPanel::HidePanel() {
    // Closed at once, as the logic needs; only what is drawn goes out with a short motion.
    engine::UiExits::Play(gameObject());
    Utilities::Close(CanvasGroup());
    OnPanelHidden.Raise(*this);
}

#include "core/UIPanel.h"

#include "core/UIManager.h"
#include "core/Utilities.h"
#include "engine/core/GameObject.h"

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
    gameObject().SetActive(true);
    Utilities::Open(CanvasGroup());
    OnPanelShown.Raise(*this);
}

void UIPanel::HidePanel() {
    Utilities::Close(CanvasGroup());
    OnPanelHidden.Raise(*this);
}

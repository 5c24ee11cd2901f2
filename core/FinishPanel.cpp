#include "core/FinishPanel.h"

#include "core/CustomButton.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LevelBehaviour.h"
#include "engine/core/Coroutines.h"
#include "engine/core/World.h"

void FinishPanel::Initialize(::UIManager* uiManager) {
    UIPanel::Initialize(uiManager);
    if (CustomButton* next = ButtonNext.get()) {
        next->Initialize(
            uiManager, [this] { ClickNext(); }, true);
    }
    if (CustomButton* retry = ButtonRetry.get()) {
        retry->Initialize(
            uiManager, [this] { ClickRetry(); }, true);
    }
    if (::GameManager* gm = GameManager(); gm && gm->EventManager) {
        gm->EventManager->OnLevelFinished.Subscribe(this, &FinishPanel::SetWinLosePanel);
        gm->EventManager->OnLevelStarted.Subscribe(this, &FinishPanel::RefreshPanels);
        gm->EventManager->OnLevelRestarted.Subscribe(this, &FinishPanel::RefreshPanels);
    }
}

void FinishPanel::OnDestroy() {
    if (::GameManager* gm = GameManager(); gm && gm->EventManager) {
        gm->EventManager->OnLevelFinished.Unsubscribe(this, &FinishPanel::SetWinLosePanel);
        gm->EventManager->OnLevelStarted.Unsubscribe(this, &FinishPanel::RefreshPanels);
        gm->EventManager->OnLevelRestarted.Unsubscribe(this, &FinishPanel::RefreshPanels);
    }
}

void FinishPanel::RefreshPanels() {
    // A content still waiting for its delay belongs to the level that just ended.
    if (_pendingContent) {
        StopCoroutine(_pendingContent);
        _pendingContent = {};
    }
    if (engine::GameObject* win = WinPanel.get()) {
        win->SetActive(false);
    }
    if (engine::GameObject* lose = LosePanel.get()) {
        lose->SetActive(false);
    }
}

void FinishPanel::SetWinLosePanel(bool isSuccess) {
    ShowPanel();
    if (_pendingContent) {
        StopCoroutine(_pendingContent);
    }
    _pendingContent = StartCoroutine(SetWinLosePanelCo(isSuccess));
}

engine::Co FinishPanel::SetWinLosePanelCo(bool isSuccess) {
    float delay = 0.0f;
    if (const LevelBehaviour* level = world().FindObjectOfType<LevelBehaviour>()) {
        delay = isSuccess ? level->WinPanelDelayTime() : level->LosePanelDelayTime();
    }
    co_await engine::WaitForSeconds{delay};
    _pendingContent = {};
    if (engine::GameObject* win = WinPanel.get()) {
        win->SetActive(isSuccess);
    }
    if (engine::GameObject* lose = LosePanel.get()) {
        lose->SetActive(!isSuccess);
    }
}

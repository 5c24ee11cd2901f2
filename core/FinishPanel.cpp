#include "core/FinishPanel.h"

#include "Scripts/Behaviours/LevelBehaviour.h"
#include "core/CustomButton.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/Coroutines.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/UiExits.h"

void FinishPanel::Reflect(engine::TypeBuilder<FinishPanel>& type) {
    type.Field("WinPanel", &FinishPanel::WinPanel)
        .Field("LosePanel", &FinishPanel::LosePanel)
        .Field("ButtonNext", &FinishPanel::ButtonNext)
        .Field("ButtonRetry", &FinishPanel::ButtonRetry)
        .Method("ShowPanel", &FinishPanel::ShowPanel)
        .Method("HidePanel", &FinishPanel::HidePanel);
}

void FinishPanel::Initialize(::UIManager* uiManager) {
    UIPanel::Initialize(uiManager);
    if (::CustomButton* next = ButtonNext.get()) {
        next->Initialize(
            uiManager, [this] { ClickNext(); }, true);
    }
    if (::CustomButton* retry = ButtonRetry.get()) {
        retry->Initialize(
            uiManager, [this] { ClickRetry(); }, true);
    }
    ::GameManager* gm = GameManager();
    _events = gm ? gm->EventManager : nullptr;
    if (EventManager* events = _events.get()) {
        events->OnLevelFinished.Subscribe(this, &FinishPanel::SetWinLosePanel);
        events->OnLevelStarted.Subscribe(this, &FinishPanel::RefreshPanels);
        events->OnLevelRestarted.Subscribe(this, &FinishPanel::RefreshPanels);
    }
}

void FinishPanel::OnDestroy() {
    if (EventManager* events = _events.get()) {
        events->OnLevelFinished.Unsubscribe(this, &FinishPanel::SetWinLosePanel);
        events->OnLevelStarted.Unsubscribe(this, &FinishPanel::RefreshPanels);
        events->OnLevelRestarted.Unsubscribe(this, &FinishPanel::RefreshPanels);
    }
}

void FinishPanel::ShowPanel() {
    UIPanel::ShowPanel();
    _isShown = true;
}

void FinishPanel::HidePanel() {
    UIPanel::HidePanel();
    _isShown = false;
}

void FinishPanel::RefreshPanels() {
    // A content still waiting for its delay belongs to the level that just ended.
    if (_pendingContent) {
        StopCoroutine(_pendingContent);
        _pendingContent = {};
    }
    for (const bool isSuccess : {true, false}) {
        engine::GameObject* content = (isSuccess ? WinPanel : LosePanel).get();
        if (content && content->activeSelf()) {
            engine::UiExits::SetActive(*content, false);
            OnContentHidden.Raise(isSuccess);
        }
    }
    if (_isShown) {
        _isShown = false;
        OnPanelHidden.Raise(*this);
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
    OnContentShown.Raise(isSuccess);
}

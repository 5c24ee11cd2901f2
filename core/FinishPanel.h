#pragma once
// The end of a level on screen: opens at once when the level finishes, shows the win or the
// lose content after the level's delay, and hides both again when a level starts or restarts
// (the panel itself stays open, so that is when it reports itself hidden).
// Next and Retry act through their buttons' scene click lists.

#include "core/UIPanel.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class CustomButton;
class EventManager;

class FinishPanel : public UIPanel {
public:
    static constexpr const char* kTypeName = "FinishPanel";
    static void Reflect(engine::TypeBuilder<FinishPanel>& type);

    // The win (true) or lose content coming on screen after the level's delay, and going.
    static inline engine::StaticEvent<bool> OnContentShown;
    static inline engine::StaticEvent<bool> OnContentHidden;

    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> LosePanel;
    engine::Ref<::CustomButton> ButtonNext;
    engine::Ref<::CustomButton> ButtonRetry;

    using UIPanel::Initialize;
    void Initialize(::UIManager* uiManager) override;
    void ShowPanel() override;
    void HidePanel() override;
    void OnDestroy() override;

    void RefreshPanels();
    void SetWinLosePanel(bool isSuccess);
    void ClickNext() {}
    void ClickRetry() {}

private:
    engine::Co SetWinLosePanelCo(bool isSuccess);

    engine::CoHandle _pendingContent;
    engine::Ref<EventManager> _events;  // the hub subscribed to, for the unsubscribes
    // Shown and not hidden since: the panel stays open after a level, so clearing its contents
    // is what takes it off the screen.
    bool _isShown = false;
};

#include "core/UIManager.h"

#include "Scripts/UI/InGamePanel.h"
#include "core/DiamondPanel.h"
#include "core/FinishPanel.h"
#include "core/HudPanel.h"
#include "core/MainMenuPanel.h"
#include "core/SettingsPanel.h"
#include "engine/core/GameObject.h"

void UIManager::Initialize(::GameManager* gameManager) {
    CustomBehaviour::Initialize(gameManager);
    UIPanels = {mainMenuPanel, hudPanel, diamondPanel, finishPanel, settingsPanel, InGamePanel};
    for (const engine::Ref<UIPanel>& ref : UIPanels) {
        if (UIPanel* panel = ref.get()) {  // a panel missing from the scene is left out
            panel->Initialize(this);
            panel->gameObject().SetActive(false);
        }
    }
    if (::InGamePanel* panel = InGamePanel.get()) {
        panel->ShowPanel();
    }
}

#include "core/UIManager.h"

#include "core/DiamondPanel.h"
#include "core/FinishPanel.h"
#include "core/HudPanel.h"
#include "core/InGamePanelBase.h"
#include "core/MainMenuPanel.h"
#include "core/SettingsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"

void UIManager::Reflect(engine::TypeBuilder<UIManager>& type) {
    type.Field("mainMenuPanel", &UIManager::mainMenuPanel)
        .Field("hudPanel", &UIManager::hudPanel)
        .Field("diamondPanel", &UIManager::diamondPanel)
        .Field("InGamePanel", &UIManager::InGamePanel)
        .Field("finishPanel", &UIManager::finishPanel)
        .Field("settingsPanel", &UIManager::settingsPanel);
}

void UIManager::Initialize(::GameManager* gameManager) {
    CustomBehaviour::Initialize(gameManager);
    UIPanels = {mainMenuPanel, hudPanel, diamondPanel, finishPanel, settingsPanel, InGamePanel};
    for (const engine::Ref<UIPanel>& ref : UIPanels) {
        if (UIPanel* panel = ref.get()) {  // a panel missing from the scene is left out
            panel->Initialize(this);
            panel->gameObject().SetActive(false);
        }
    }
    if (InGamePanelBase* panel = InGamePanel.get()) {
        panel->ShowPanel();
    }
}

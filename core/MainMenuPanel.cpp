#include "core/MainMenuPanel.h"

#include "core/CustomButton.h"
#include "core/HudPanel.h"
#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"

void MainMenuPanel::Reflect(engine::TypeBuilder<MainMenuPanel>& type) {
    type.Field("ButtonPlay", &MainMenuPanel::ButtonPlay)
        .Method("StartGame", &MainMenuPanel::StartGame);
}

void MainMenuPanel::Initialize(::UIManager* uiManager) {
    UIPanel::Initialize(uiManager);
    if (::CustomButton* play = ButtonPlay.get()) {
        play->Initialize(
            uiManager, [this] { StartGame(); }, true);
    }
}

void MainMenuPanel::StartGame() {
    ::UIManager* ui = UIManager();
    if (!ui) {
        return;
    }
    if (HudPanel* hud = ui->hudPanel.get()) {
        hud->ShowPanel();
    }
    if (MainMenuPanel* menu = ui->mainMenuPanel.get()) {
        menu->HidePanel();
    }
}

#pragma once
// The main menu: Play shows the HUD and hides the menu; the level itself starts on the first
// press.

#include "core/UIPanel.h"

class CustomButton;

class MainMenuPanel : public UIPanel {
public:
    static constexpr const char* kTypeName = "MainMenuPanel";
    static void Reflect(engine::TypeBuilder<MainMenuPanel>& type);

    engine::Ref<::CustomButton> ButtonPlay;

    using UIPanel::Initialize;
    void Initialize(::UIManager* uiManager) override;
    void StartGame();
};

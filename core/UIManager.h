#pragma once
// Owns the six panels of the game scene: initialises and deactivates every one, then shows the
// in-game panel.

#include <vector>

#include "core/CustomBehaviour.h"
#include "engine/core/Ref.h"

class UIPanel;
class MainMenuPanel;
class HudPanel;
class DiamondPanel;
class InGamePanelBase;
class FinishPanel;
class SettingsPanel;

class UIManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "UIManager";
    static void Reflect(engine::TypeBuilder<UIManager>& type);

    engine::Ref<MainMenuPanel> mainMenuPanel;
    engine::Ref<HudPanel> hudPanel;
    engine::Ref<DiamondPanel> diamondPanel;
    engine::Ref<InGamePanelBase> InGamePanel;
    engine::Ref<FinishPanel> finishPanel;
    engine::Ref<SettingsPanel> settingsPanel;

    using CustomBehaviour::Initialize;
    void Initialize(::GameManager* gameManager) override;

    const std::vector<engine::Ref<UIPanel>>& panels() const { return UIPanels; }

private:
    std::vector<engine::Ref<UIPanel>> UIPanels;
};

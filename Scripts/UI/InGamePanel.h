#pragma once
// The overlay of mini-game progress indicators.

#include "core/UIPanel.h"

class InGamePanel : public UIPanel {
public:
    static constexpr const char* kTypeName = "InGamePanel";
    static void Reflect(engine::TypeBuilder<InGamePanel>&) {}

    using UIPanel::Initialize;
    void DeactivateSurvivorGamePanels() {}
};

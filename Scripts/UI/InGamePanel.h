#pragma once
// The overlay of mini-game progress indicators.

#include "core/InGamePanelBase.h"

class InGamePanel : public InGamePanelBase {
public:
    static constexpr const char* kTypeName = "InGamePanel";
    static void Reflect(engine::TypeBuilder<InGamePanel>&) {}

    using InGamePanelBase::Initialize;
    void DeactivateSurvivorGamePanels() override {}
};

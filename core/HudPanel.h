#pragma once
// The heads-up display: shown by Play.

#include "core/UIPanel.h"

class HudPanel : public UIPanel {
public:
    static constexpr const char* kTypeName = "HudPanel";
    static void Reflect(engine::TypeBuilder<HudPanel>&) {}

    using UIPanel::Initialize;
};

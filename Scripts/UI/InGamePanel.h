#pragma once
// The overlay of mini-game progress indicators.

#include "core/CustomBehaviour.h"

class InGamePanel : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "InGamePanel";
    static void Reflect(engine::TypeBuilder<InGamePanel>&) {}

    using CustomBehaviour::Initialize;
    void DeactivateSurvivorGamePanels() {}
};

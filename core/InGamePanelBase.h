#pragma once
// What the frame asks of the in-game panel. The panel itself sits above the mini-games whose
// static events it shows, so the UI manager and the level know it by this base only.

#include <string>

#include "core/UIPanel.h"

class InGamePanelBase : public UIPanel {
public:
    static void Reflect(engine::TypeBuilder<InGamePanelBase>&) {}

    using UIPanel::Initialize;
    // Hides the sub-panels that outlive a mini-game (the bear's claws).
    virtual void DeactivateSurvivorGamePanels() = 0;
    // The level about to be played and the hint of its mini-game. waitsForPress: the level
    // waits for the first press; otherwise it has just started and the hint goes after a while.
    virtual void ShowLevelHint(int levelNumber, const std::string& hintText,
                               bool waitsForPress) = 0;
    // The round the level belongs to: its name, and the level's place in it (0-based) of count.
    virtual void ShowRound(int round, const std::string& name, int place, int count) {
        (void)round, (void)name, (void)place, (void)count;
    }
};

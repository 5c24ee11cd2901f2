#pragma once
// Writes every panel's showing and hiding to the trace, the in-game panel's parts and its level
// hint, the gesture prompts and the finish panel's win and lose contents included. Made with the
// world's trace, before the first scene loads: the UI manager shows its first panel while the scene
// is being built.

#include <vector>

#include "engine/core/Event.h"

class PanelTrace {
public:
    PanelTrace();
    ~PanelTrace();
    PanelTrace(const PanelTrace&) = delete;
    PanelTrace& operator=(const PanelTrace&) = delete;

private:
    engine::EventToken shown_;
    engine::EventToken hidden_;
    engine::EventToken partShown_;
    engine::EventToken partHidden_;
    engine::EventToken hintShown_;
    engine::EventToken hintHidden_;
    engine::EventToken guideShown_;
    engine::EventToken guideHidden_;
    engine::EventToken contentShown_;
    engine::EventToken contentHidden_;
};

#pragma once
// Writes every panel's showing and hiding to the trace. Made with the world's trace, before the
// first scene loads: the UI manager shows its first panel while the scene is being built.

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
};

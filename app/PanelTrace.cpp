#include "app/PanelTrace.h"

#include "core/UIPanel.h"
#include "engine/system/Trace.h"

PanelTrace::PanelTrace()
    : shown_(UIPanel::OnPanelShown.Subscribe([](const UIPanel& panel) {
          engine::Trace::Emit("PanelShown", {{"panel", panel.name()}});
      })),
      hidden_(UIPanel::OnPanelHidden.Subscribe([](const UIPanel& panel) {
          engine::Trace::Emit("PanelHidden", {{"panel", panel.name()}});
      })) {}

PanelTrace::~PanelTrace() {
    UIPanel::OnPanelShown.Unsubscribe(shown_);
    UIPanel::OnPanelHidden.Unsubscribe(hidden_);
}

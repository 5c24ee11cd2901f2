/*
 * Listens to the static show and hide events of four UI classes for as long as the object lives:
 * the constructor subscribes and keeps the tokens, and the destructor gives them back. Panels,
 * in-game parts, guides and finish contents share the names PanelShown and PanelHidden and are
 * told apart by the panel field, while the level hint has event names of its own.
 */
#include "app/trace/PanelTrace.h"

#include <string>

#include "Scripts/UI/GuidePrompt.h"
#include "Scripts/UI/InGamePanel.h"
#include "core/FinishPanel.h"
#include "core/UIPanel.h"
#include "engine/system/Trace.h"

// No owner is passed to Subscribe here, unlike in GameTrace, so the stored tokens are what ends
// these handlers.
PanelTrace::PanelTrace()
    : shown_(UIPanel::OnPanelShown.Subscribe([](const UIPanel& panel) {
          engine::Trace::Emit("PanelShown", {{"panel", panel.name()}});
      })),
      hidden_(UIPanel::OnPanelHidden.Subscribe([](const UIPanel& panel) {
          engine::Trace::Emit("PanelHidden", {{"panel", panel.name()}});
      })),
      partShown_(InGamePanel::OnPartShown.Subscribe([](std::string_view part) {
          engine::Trace::Emit("PanelShown", {{"panel", part}});
      })),
      partHidden_(InGamePanel::OnPartHidden.Subscribe([](std::string_view part) {
          engine::Trace::Emit("PanelHidden", {{"panel", part}});
      })),
      hintShown_(InGamePanel::OnHintShown.Subscribe([](int level, const std::string& text) {
          engine::Trace::Emit("HintShown", {{"level", level}, {"text", text}});
      })),
      hintHidden_(InGamePanel::OnHintHidden.Subscribe([] { engine::Trace::Emit("HintHidden"); })),
      guideShown_(GuidePrompt::OnGuideShown.Subscribe([](const GuidePrompt& guide) {
          engine::Trace::Emit("PanelShown", {{"panel", guide.panelName()}});
      })),
      guideHidden_(GuidePrompt::OnGuideHidden.Subscribe([](const GuidePrompt& guide) {
          engine::Trace::Emit("PanelHidden", {{"panel", guide.panelName()}});
      })),
      contentShown_(FinishPanel::OnContentShown.Subscribe([](bool isSuccess) {
          // The finish panel reports a bool and no name, so the name is chosen here: true gives
          // WinContent, false LoseContent.
          engine::Trace::Emit("PanelShown", {{"panel", isSuccess ? "WinContent" : "LoseContent"}});
      })),
      contentHidden_(FinishPanel::OnContentHidden.Subscribe([](bool isSuccess) {
          engine::Trace::Emit("PanelHidden", {{"panel", isSuccess ? "WinContent" : "LoseContent"}});
      })) {}

// Each token must go back to the event that issued it; a subscription added above needs its own
// line here.
PanelTrace::~PanelTrace() {
    UIPanel::OnPanelShown.Unsubscribe(shown_);
    UIPanel::OnPanelHidden.Unsubscribe(hidden_);
    InGamePanel::OnPartShown.Unsubscribe(partShown_);
    InGamePanel::OnPartHidden.Unsubscribe(partHidden_);
    InGamePanel::OnHintShown.Unsubscribe(hintShown_);
    InGamePanel::OnHintHidden.Unsubscribe(hintHidden_);
    GuidePrompt::OnGuideShown.Unsubscribe(guideShown_);
    GuidePrompt::OnGuideHidden.Unsubscribe(guideHidden_);
    FinishPanel::OnContentShown.Unsubscribe(contentShown_);
    FinishPanel::OnContentHidden.Unsubscribe(contentHidden_);
}

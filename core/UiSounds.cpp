#include "core/UiSounds.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/SoundCue.h"
#include "core/UIPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

void UiSounds::Reflect(engine::TypeBuilder<UiSounds>& type) {
    type.Field("EventManager", &UiSounds::EventManager)
        .Field("panels", &UiSounds::panels)
        .Field("panelInClip", &UiSounds::panelInClip)
        .Field("panelOutClip", &UiSounds::panelOutClip)
        .Field("winSting", &UiSounds::winSting)
        .Field("loseSting", &UiSounds::loseSting)
        .Field("diamondClip", &UiSounds::diamondClip)
        .Field("diamondSeconds", &UiSounds::diamondSeconds);
}

// From Start, so the panels the UI manager shows and hides while the scene sets up are quiet.
void UiSounds::Start() {
    UIPanel::OnPanelShown.Subscribe(this, &UiSounds::PanelShown);
    UIPanel::OnPanelHidden.Subscribe(this, &UiSounds::PanelHidden);
    if (::EventManager* events = EventManager.get()) {
        events->OnLevelFinished.Subscribe(this, &UiSounds::LevelFinished);
        events->OnChangeDiamondAmount.Subscribe(this, &UiSounds::DiamondAmountChanged);
    }
}

void UiSounds::OnDestroy() {
    UIPanel::OnPanelShown.Unsubscribe(this, &UiSounds::PanelShown);
    UIPanel::OnPanelHidden.Unsubscribe(this, &UiSounds::PanelHidden);
    if (::EventManager* events = EventManager.get()) {
        events->OnLevelFinished.Unsubscribe(this, &UiSounds::LevelFinished);
        events->OnChangeDiamondAmount.Unsubscribe(this, &UiSounds::DiamondAmountChanged);
    }
}

bool UiSounds::Swishes(const UIPanel& panel) const {
    return std::find(panels.begin(), panels.end(), panel.gameObject().name()) != panels.end();
}

void UiSounds::PanelShown(const UIPanel& panel) {
    if (Swishes(panel)) {
        SoundCue::Play(*this, panelInClip);
    }
}

void UiSounds::PanelHidden(const UIPanel& panel) {
    if (Swishes(panel)) {
        SoundCue::Play(*this, panelOutClip);
    }
}

void UiSounds::LevelFinished(bool isSuccess) {
    if (AudioManager* audio = SoundCue::Manager(*this)) {
        audio->PlayMusicSting(isSuccess ? winSting : loseSting);
    }
}

void UiSounds::DiamondAmountChanged(int) {
    const double now = engine::Time::unscaledTime();
    if (_lastDiamondTick < 0.0 || now - _lastDiamondTick >= diamondSeconds) {
        _lastDiamondTick = now;
        SoundCue::Play(*this, diamondClip);
    }
}

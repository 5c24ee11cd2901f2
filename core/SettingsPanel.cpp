#include "core/SettingsPanel.h"

#include "core/AudioManager.h"
#include "core/CustomButton.h"
#include "core/CustomToggle.h"
#include "core/GameManager.h"
#include "core/Haptic.h"
#include "engine/data/FieldCodecs.h"

void SettingsPanel::Reflect(engine::TypeBuilder<SettingsPanel>& type) {
    type.Field("HapticToggle", &SettingsPanel::HapticToggle)
        .Field("MusicToggle", &SettingsPanel::MusicToggle)
        .Field("SfxToggle", &SettingsPanel::SfxToggle)
        .Field("CloseButton", &SettingsPanel::CloseButton)
        .Method("ShowPanel", &SettingsPanel::ShowPanel)
        .Method("HidePanel", &SettingsPanel::HidePanel)
        .Method("CloseSettings", &SettingsPanel::CloseSettings);
}

void SettingsPanel::Initialize(::UIManager* uiManager) {
    UIPanel::Initialize(uiManager);
    if (::CustomToggle* t = HapticToggle.get()) {
        t->Initialize(
            uiManager, [this] { ChangeHaptic(); }, true);
        t->SetIsOnWithoutNotify(Haptic::IsHapticEnabled());
    }
    if (::CustomToggle* t = MusicToggle.get()) {
        t->Initialize(
            uiManager, [this] { ChangeMusic(); }, true);
        if (::AudioManager* audio = Audio()) {
            t->SetIsOnWithoutNotify(audio->IsMusicEnabled());
        }
    }
    if (::CustomToggle* t = SfxToggle.get()) {
        t->Initialize(
            uiManager, [this] { ChangeSfx(); }, true);
        if (::AudioManager* audio = Audio()) {
            t->SetIsOnWithoutNotify(audio->IsSfxEnabled());
        }
    }
    if (::CustomButton* close = CloseButton.get()) {
        close->Initialize(
            uiManager, [this] { CloseSettings(); }, true);
    }
}

::AudioManager* SettingsPanel::Audio() const {
    ::GameManager* gm = GameManager();
    return gm ? gm->AudioManager.get() : nullptr;
}

void SettingsPanel::ChangeSfx() {
    if (::AudioManager* audio = Audio(); audio && SfxToggle) {
        audio->IsSfxEnabled(SfxToggle->isOn());
    }
}

void SettingsPanel::ChangeMusic() {
    if (::AudioManager* audio = Audio(); audio && MusicToggle) {
        audio->IsMusicEnabled(MusicToggle->isOn());
    }
}

void SettingsPanel::ChangeHaptic() {
    if (HapticToggle) {
        Haptic::IsHapticEnabled(HapticToggle->isOn());
    }
}

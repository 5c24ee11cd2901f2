// The data descriptions of the panels, widgets and managers of the user interface, in one file
// so the heavy codec header is compiled once for all of them.

#include "Scripts/UI/InGamePanel.h"
#include "core/AmountDisplay.h"
#include "core/AudioManager.h"
#include "core/CustomButton.h"
#include "core/CustomToggle.h"
#include "core/DiamondManager.h"
#include "core/DiamondPanel.h"
#include "core/FinishPanel.h"
#include "core/HudPanel.h"
#include "core/MainMenuPanel.h"
#include "core/SettingsPanel.h"
#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"

void UIManager::Reflect(engine::TypeBuilder<UIManager>& type) {
    type.Field("mainMenuPanel", &UIManager::mainMenuPanel)
        .Field("hudPanel", &UIManager::hudPanel)
        .Field("diamondPanel", &UIManager::diamondPanel)
        .Field("InGamePanel", &UIManager::InGamePanel)
        .Field("finishPanel", &UIManager::finishPanel)
        .Field("settingsPanel", &UIManager::settingsPanel);
}

void CustomButton::Reflect(engine::TypeBuilder<::CustomButton>& type) {
    type.Base<engine::Button>().Field("DontPlayAnimation", &CustomButton::DontPlayAnimation);
}

void CustomToggle::Reflect(engine::TypeBuilder<::CustomToggle>& type) {
    type.Base<engine::Toggle>();
}

void MainMenuPanel::Reflect(engine::TypeBuilder<MainMenuPanel>& type) {
    type.Field("ButtonPlay", &MainMenuPanel::ButtonPlay)
        .Method("StartGame", &MainMenuPanel::StartGame);
}

void FinishPanel::Reflect(engine::TypeBuilder<FinishPanel>& type) {
    type.Field("WinPanel", &FinishPanel::WinPanel)
        .Field("LosePanel", &FinishPanel::LosePanel)
        .Field("ButtonNext", &FinishPanel::ButtonNext)
        .Field("ButtonRetry", &FinishPanel::ButtonRetry)
        .Method("ShowPanel", &FinishPanel::ShowPanel)
        .Method("HidePanel", &FinishPanel::HidePanel);
}

void SettingsPanel::Reflect(engine::TypeBuilder<SettingsPanel>& type) {
    type.Field("HapticToggle", &SettingsPanel::HapticToggle)
        .Field("MusicToggle", &SettingsPanel::MusicToggle)
        .Field("SfxToggle", &SettingsPanel::SfxToggle)
        .Field("CloseButton", &SettingsPanel::CloseButton)
        .Method("ShowPanel", &SettingsPanel::ShowPanel)
        .Method("HidePanel", &SettingsPanel::HidePanel)
        .Method("CloseSettings", &SettingsPanel::CloseSettings);
}

void DiamondManager::Reflect(engine::TypeBuilder<DiamondManager>& type) {
    type.Field("diamondPanel", &DiamondManager::diamondPanel)
        .Method("ShowDiamondPanel", &DiamondManager::ShowDiamondPanel);
}

void DiamondPanel::Reflect(engine::TypeBuilder<DiamondPanel>& type) {
    type.Field("amountDisplay", &DiamondPanel::amountDisplay)
        .Field("Icon", &DiamondPanel::Icon)
        .Field("negDisplay", &DiamondPanel::negDisplay);
}

void AmountDisplay::Reflect(engine::TypeBuilder<AmountDisplay>& type) {
    type.Field("textComp", &AmountDisplay::textComp);
}

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& type) {
    type.Field("sfxAudioSource", &AudioManager::sfxAudioSource)
        .Field("musicAudioSource", &AudioManager::musicAudioSource)
        .Field("SoundClips", &AudioManager::SoundClips)
        .Method("PlaySound", &AudioManager::PlaySoundIndex)
        .Method("PlayMusic", &AudioManager::PlayMusic);
}

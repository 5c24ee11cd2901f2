#pragma once
// Haptic, music and sound switches, and Close. The toggles show the stored switches from the
// panel's initialisation on; a flip stores the toggle's new state.

#include "core/UIPanel.h"

class CustomButton;
class CustomToggle;
class AudioManager;

class SettingsPanel : public UIPanel {
public:
    static constexpr const char* kTypeName = "SettingsPanel";
    static void Reflect(engine::TypeBuilder<SettingsPanel>& type);

    engine::Ref<::CustomToggle> HapticToggle;
    engine::Ref<::CustomToggle> MusicToggle;
    engine::Ref<::CustomToggle> SfxToggle;
    engine::Ref<::CustomButton> CloseButton;

    using UIPanel::Initialize;
    void Initialize(::UIManager* uiManager) override;

    void CloseSettings() { HidePanel(); }
    void ChangeSfx();
    void ChangeMusic();
    void ChangeHaptic();

private:
    ::AudioManager* Audio() const;
};

// The finish panel through a level's end and the next start; the settings panel's switches.

#include <gtest/gtest.h>

#include "Scripts/Behaviours/LevelBehaviour.h"
#include "core/FinishPanel.h"
#include "core/Haptic.h"
#include "core/SettingsPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/core/GameUiFixture.h"

namespace {

class FinishPanelTest : public GameUiFixture {
protected:
    FinishPanelTest() {
        world.CreateGameObject("Level").AddComponent<LevelBehaviour>();  // delays 1 s, 1 s
        finish.WinPanel = Object("Win", &finish.transform(), {0, 0}, {800, 800});
        finish.LosePanel = Object("Lose", &finish.transform(), {0, 0}, {800, 800});
        ui->finishPanel = finish;
        Init();
    }
    bool Open() {
        return finish.CanvasGroup()->alpha() == 1.0f && finish.CanvasGroup()->blocksRaycasts;
    }
    bool Win() { return finish.WinPanel->activeSelf(); }
    bool Lose() { return finish.LosePanel->activeSelf(); }

    FinishPanel& finish = Panel<FinishPanel>("FinishPanel");
};

TEST_F(FinishPanelTest, OpensAtOnceAndShowsTheOutcomeAfterTheDelay) {
    for (const bool success : {true, false}) {
        events->StartLevel();
        EXPECT_FALSE(Win() || Lose());
        success ? events->LevelCompleted() : events->LevelFailed();
        EXPECT_TRUE(Open());
        Run(0.9);
        EXPECT_FALSE(Win() || Lose()) << success;
        Run(0.2);
        EXPECT_EQ(Win(), success);
        EXPECT_EQ(Lose(), !success);
        events->RestartLevel();
        EXPECT_FALSE(Win() || Lose());
        EXPECT_TRUE(Open());  // the panel itself stays open
    }
}

TEST_F(FinishPanelTest, AStartBeforeTheDelayEndsDropsTheOldOutcome) {
    events->LevelCompleted();
    Run(0.5);
    events->StartLevel();
    Run(1.0);
    EXPECT_FALSE(Win() || Lose());
}

class SettingsTest : public GameUiFixture {
protected:
    void Build() {
        auto& panel = Panel<SettingsPanel>("SettingsPanel");
        settings = &panel;
        panel.HapticToggle = Toggle("Haptic", &panel.transform(), {0, 300});
        panel.MusicToggle = Toggle("Music", &panel.transform(), {0, 0});
        panel.SfxToggle = Toggle("Sfx", &panel.transform(), {0, -300});
        panel.CloseButton = Button("Close", &panel.transform(), {0, -600});
        auto& sfx = world.CreateGameObject("Sfx").AddComponent<engine::AudioSource>();
        auto& music = world.CreateGameObject("Music").AddComponent<engine::AudioSource>();
        sfx.playOnAwake = music.playOnAwake = false;
        music.loop = true;
        music.clip = Clip("Sounds/Music");
        audio->sfxAudioSource = sfx;
        audio->musicAudioSource = music;
        audio->SoundClips = {Clip("Sounds/Click")};
        ui->settingsPanel = panel;
        Init();
        panel.ShowPanel();
    }
    static std::shared_ptr<engine::AudioClip> Clip(std::string name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = std::move(name);
        return clip;
    }
    glm::vec2 At(float y) { return kCentre + glm::vec2(0, y); }
    engine::AudioSource& music() { return *audio->musicAudioSource; }
    engine::AudioSource& sfx() { return *audio->sfxAudioSource; }

    SettingsPanel* settings = nullptr;
};

TEST_F(SettingsTest, FreshInstallIsSilentWithHapticsOn) {
    Build();
    EXPECT_FALSE(audio->IsSfxEnabled());
    EXPECT_FALSE(audio->IsMusicEnabled());
    EXPECT_FALSE(music().isPlaying());
    audio->PlaySound(SoundEffectNames::Click);
    EXPECT_EQ(Count("SoundPlayed"), 0);
    EXPECT_TRUE(Haptic::IsHapticEnabled());
    // The toggles show the stored switches.
    EXPECT_FALSE(settings->MusicToggle->isOn());
    EXPECT_FALSE(settings->SfxToggle->isOn());
    EXPECT_TRUE(settings->HapticToggle->isOn());
}

TEST_F(SettingsTest, TogglesShowStoredSwitchesWithoutStoringAnything) {
    prefs.SetInt("MusicEnabled", 1);
    prefs.SetInt("HapticEnabled", 0);
    Build();
    EXPECT_TRUE(settings->MusicToggle->isOn());
    EXPECT_FALSE(settings->SfxToggle->isOn());
    EXPECT_FALSE(settings->HapticToggle->isOn());
    EXPECT_TRUE(music().isPlaying());  // music on: it starts with the scene
    EXPECT_FALSE(prefs.HasKey("SfxEnabled"));
}

TEST_F(SettingsTest, AnEffectNamedByItsClipPlaysLikeItsSlot) {
    prefs.SetInt("SfxEnabled", 1);
    Build();
    audio->SoundClips = {Clip("Sounds/Click"), Clip("Sounds/Drip")};
    audio->PlaySoundClip("Sounds/Drip");
    audio->PlaySoundClip("Sounds/Unknown");  // not among the clips: nothing, with a warning
    ASSERT_EQ(Count("SoundPlayed"), 1);
    EXPECT_EQ(raised.back(), "SoundPlayed Sounds/Drip");
    Tap(At(-300));  // sound off
    audio->PlaySoundClip("Sounds/Drip");
    EXPECT_EQ(Count("SoundPlayed"), 1);
}

TEST_F(SettingsTest, FlippingTheSwitchesStoresThemAndActs) {
    Build();
    Tap(At(0));  // music on: stored, unmuted and started at once
    EXPECT_EQ(prefs.GetInt("MusicEnabled"), 1);
    EXPECT_FALSE(music().mute());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FALSE(audio->IsAudioEnabled());  // only one of the two on

    Tap(At(-300));  // sound on
    EXPECT_EQ(prefs.GetInt("SfxEnabled"), 1);
    EXPECT_TRUE(audio->IsAudioEnabled());
    audio->PlaySound(SoundEffectNames::Click);
    EXPECT_EQ(Count("SoundPlayed"), 1);
    audio->PlaySound(SoundEffectNames::TotalCount);  // beyond the clips
    audio->SoundClips = {nullptr};
    audio->PlaySound(SoundEffectNames::Click);  // an empty slot
    EXPECT_EQ(Count("SoundPlayed"), 1);

    audio->SoundClips = {Clip("Sounds/Click")};
    Tap(At(-300));  // sound off: stored, muted, silent
    EXPECT_EQ(prefs.GetInt("SfxEnabled", -1), 0);
    EXPECT_TRUE(sfx().mute());
    audio->PlaySound(SoundEffectNames::Click);
    EXPECT_EQ(Count("SoundPlayed"), 1);

    Haptic::Pulse();
    Tap(At(300));  // haptics off: stored, and the game's pulses stop
    EXPECT_EQ(prefs.GetInt("HapticEnabled", -1), 0);
    Haptic::Pulse();
    EXPECT_EQ(haptics.pulses().size(), 1u);

    Tap(At(-600));  // Close
    EXPECT_FLOAT_EQ(settings->CanvasGroup()->alpha(), 0.0f);
}

}  // namespace

#pragma once
// A game scene's UI built in code: game manager, hub, UI manager on a canvas, audio and
// diamond managers, a fresh preference store, recorded haptics and audio, and the panel and
// sound events the frame raises.
// Panels and widgets are made by the tests; Init() initialises the managers in game order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CustomButton.h"
#include "core/CustomToggle.h"
#include "core/DiamondManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/RecordingHaptics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class GameUiFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr glm::vec2 kCentre{540.0f, 960.0f};

    GameUiFixture();
    ~GameUiFixture() override;

    // A full-screen panel under the canvas, with its canvas group.
    template <class P>
    P& Panel(const std::string& name) {
        engine::GameObject& go = Object(name, &canvas.transform(), {0, 0}, {0, 0});
        auto& rt = *go.GetComponent<engine::RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        go.AddComponent<engine::CanvasGroup>();
        return go.AddComponent<P>();
    }
    // An object with a rectangle (centred at `at` canvas units from the parent's centre).
    engine::GameObject& Object(const std::string& name, engine::Transform* parent, glm::vec2 at,
                               glm::vec2 size);
    CustomButton& Button(const std::string& name, engine::Transform* parent, glm::vec2 at = {0, 0});
    CustomToggle& Toggle(const std::string& name, engine::Transform* parent, glm::vec2 at = {0, 0});

    void Init();  // the managers in the game manager's order
    void Step(int frames = 1);
    void Run(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
    void Press(glm::vec2 at = kCentre);
    void Release(glm::vec2 at = kCentre);
    void Tap(glm::vec2 at = kCentre) {
        Press(at);
        Release(at);
    }
    int Count(const std::string& event) const;  // of `raised`

    engine::PreferenceStore prefs;
    engine::RecordingHaptics haptics;
    engine::SilentAudio audioBackend;
    std::vector<std::string> raised;  // "PanelShown name", "PanelHidden name", "SoundPlayed clip"
    engine::World world;
    engine::GameObject& canvas;
    GameManager* gm = nullptr;
    EventManager* events = nullptr;
    UIManager* ui = nullptr;
    AudioManager* audio = nullptr;
    DiamondManager* diamonds = nullptr;
};

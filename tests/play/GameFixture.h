#pragma once
// A world running the real game scene from assets/, with a fresh preference store, input that
// tests push frame by frame, and every trace line kept for assertions.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/RecordingHaptics.h"

struct TraceLine {
    double t;
    std::string event;
    std::string fields;  // the JSON of the fields, for substring checks
};

class GameFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    GameFixture();
    ~GameFixture() override;

    // Loads the game scene; storedLevel, when given, is stored as the current level first.
    void StartGame(std::optional<int> storedLevel = std::nullopt);
    void Step(int frames = 1);
    void Run(double seconds);
    void Press(glm::vec2 at = {540, 960});
    void Release();
    void Key(const std::string& name);
    void Tap(const std::string& objectName);

    double now() const { return clock_; }
    std::vector<TraceLine> Events(const std::string& event) const;
    const TraceLine* First(const std::string& event) const;
    int Count(const std::string& event) const { return static_cast<int>(Events(event).size()); }
    // The time of the level's one LevelFinished, expected with this result; -1 when none came.
    double LevelFinishedAt(bool success) const;

    engine::PreferenceStore prefs;
    engine::RecordingHaptics haptics;
    std::optional<engine::World> world;
    std::vector<TraceLine> trace;

private:
    double clock_ = 0.0;
};

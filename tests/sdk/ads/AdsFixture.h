#pragma once
// A world with the SDK object (the facade on the test adapter), an in-memory preference store,
// and a log of what reaches the game side: stored callbacks, facade events and the time scale
// at each moment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/system/PreferenceStore.h"
#include "sdk/ads/Kalder.h"
#include "tests/sdk/ads/TestMediation.h"

class AdsFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    AdsFixture();
    ~AdsFixture() override;

    // Makes the SDK object and runs its start step.
    void MakeFacade();
    void Step(int frames = 1);
    void Run(double seconds);

    // Callbacks that write "<name>(<value>) ts=<time scale>" into the log.
    Kalder::Callback Logged(const std::string& name);
    // Facade events that write "<event> ts=<time scale>" into the log.
    void LogFacadeEvents();

    engine::PreferenceStore prefs;
    std::optional<engine::World> world;
    Kalder* kalder = nullptr;
    TestMediation* adapter = nullptr;
    std::vector<std::string> log;
};

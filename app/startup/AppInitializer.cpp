/*
 * Runs the start-up as two coroutines side by side that share the done flags. One starts each step
 * after the step before it is marked done; the other waits until all three flags are set and then
 * loads the game scene. Both poll the flags, so a step reports that it has finished by setting its
 * flag and in no other way.
 */
#include "app/startup/AppInitializer.h"

#include <algorithm>

#include "app/startup/AppManager.h"
#include "core/ExtentionHelpers.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/Instantiate.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/Utilities.h"

namespace {
constexpr float kPoll = 0.01f;
}

void AppInitializer::Reflect(engine::TypeBuilder<AppInitializer>& type) {
    type.Field("orvantaSDKPrefab", &AppInitializer::orvantaSDKPrefab).Required();
}

void AppInitializer::Start() {
    Orvanta::Utilities::Print(this, "Initializing game...");
    InitializeGame();
}

void AppInitializer::InitializeGame() {
    // Cleared before the coroutines start: a flag left true would make the sequence skip that step
    // and count it towards entering the game.
    gamestepInitialized.fill(false);
    // The settings store is open, and the ad switches read, before any step runs.
    AppManager::Instance()->Initialize();
    StartCoroutine(C_InitializeGameSteps());
    StartCoroutine(C_EnterGameWhenReady());
}

engine::Co AppInitializer::WaitForStep(InitializeState step) {
    // The flag is tested before the first wait, so a step that is already done costs no poll
    // interval.
    while (!IsStepDone(step)) {
        co_await engine::WaitForSeconds{kPoll};
    }
}

engine::Co AppInitializer::C_InitializeGameSteps() {
    if (!IsStepDone(InitializeState::GameConfigs)) {
        StartCoroutine(C_InitializeGameConfig());
    }
    co_await WaitForStep(InitializeState::GameConfigs);
    if (!IsStepDone(InitializeState::UserData)) {
        StartCoroutine(C_InitializeUserData());
    }
    co_await WaitForStep(InitializeState::UserData);
    if (!IsStepDone(InitializeState::GameStoreData)) {
        StartCoroutine(C_InitializeStoreData());
    }
    co_await engine::NextFrame{};
}

engine::Co AppInitializer::C_InitializeGameConfig() {
    if (orvantaSDKPrefab) {
        engine::GameObject& sdk = engine::Instantiate(*orvantaSDKPrefab);
        // The facade may have removed its own object (a second SDK object); then it is gone.
        if (!sdk.destroying()) {
            world().DontDestroyOnLoad(sdk);
        }
    }
    AdManager::Instance()->Initialize();
    // Set after the ad manager's Initialize has returned, so the user data and store data steps do
    // not start ahead of it.
    gamestepInitialized[Index(InitializeState::GameConfigs)] = true;
    co_await engine::NextFrame{};
}

engine::Co AppInitializer::C_InitializeUserData() {
    OnUserDataInitialized(true);
    co_await engine::NextFrame{};
}

void AppInitializer::OnUserDataInitialized(bool success) {
    // Without the flag the store data step is not started either, since the sequence waits for
    // this one first.
    if (!success) {
        Orvanta::Utilities::Print(this, "Error loading user data");
        return;
    }
    gamestepInitialized[Index(InitializeState::UserData)] = true;
    Orvanta::Utilities::Print(this, "3. User Data initialized!");
}

engine::Co AppInitializer::C_InitializeStoreData() {
    gamestepInitialized[Index(InitializeState::GameStoreData)] = true;
    co_await engine::NextFrame{};
}

engine::Co AppInitializer::C_EnterGameWhenReady() {
    // Counts the flags that are true: with the configs and the user data done the count is 2,
    // below 3, so it polls again; the store data's flag ends the loop.
    while (std::count(gamestepInitialized.begin(), gamestepInitialized.end(), true) <
           NUM_INITIALIZE_STEP) {
        co_await engine::WaitForSeconds{kPoll};
    }
    // The delay runs from the poll that saw the last flag, not from the moment the flag was set.
    co_await engine::WaitForSeconds{kEnterGameDelay};
    world().LoadSceneAsync(ExtentionHelpers::GetName(ProjectConstants::Scenes::Game));
    co_await engine::WaitForSeconds{kPoll};
}

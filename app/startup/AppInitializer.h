#pragma once
// The start-up scene's sequence: opens the application settings, creates the publisher's SDK
// object (kept across scene loads) and the ad manager, marks three steps done one after
// another, and two seconds after the last one loads the game scene. No step can fail here;
// a step that never finished would keep the start-up scene polling, with no time-out.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/data/Template.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class AppInitializer : public engine::Component {
public:
    static constexpr const char* kTypeName = "AppInitializer";
    static void Reflect(engine::TypeBuilder<AppInitializer>& type);

    static constexpr int NUM_INITIALIZE_STEP = 3;
    static constexpr float kEnterGameDelay = 2.0f;  // seconds after the last step
    enum class InitializeState : int { GameConfigs = 0, UserData = 1, GameStoreData = 2 };

    std::shared_ptr<const engine::Template> orvantaSDKPrefab;  // the SDK object; required

    void Start() override;

    // The done flags, indexed by InitializeState (all false before the sequence starts).
    bool IsStepDone(InitializeState step) const { return gamestepInitialized[Index(step)]; }

private:
    static constexpr std::size_t Index(InitializeState step) {
        return static_cast<std::size_t>(step);
    }
    void InitializeGame();
    engine::Co C_InitializeGameSteps();
    engine::Co C_InitializeGameConfig();
    engine::Co C_InitializeUserData();
    void OnUserDataInitialized(bool success);
    engine::Co C_InitializeStoreData();
    engine::Co C_EnterGameWhenReady();
    engine::Co WaitForStep(InitializeState step);

    std::array<bool, NUM_INITIALIZE_STEP> gamestepInitialized{};
};

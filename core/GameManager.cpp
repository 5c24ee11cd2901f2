#include "core/GameManager.h"

#include <utility>

#include "Scripts/Behaviours/CharacterFactory.h"
#include "core/AdvertisementManager.h"
#include "core/AnalyticsManager.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/DiamondManager.h"
#include "core/EventManager.h"
#include "core/InputController.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"
#include "engine/system/Log.h"

void GameManager::Reflect(engine::TypeBuilder<GameManager>& type) {
    // The managers it initialises are required: a scene without one does not start.
    type.Field("UIManager", &GameManager::UIManager)
        .Required()
        .Field("AudioManager", &GameManager::AudioManager)
        .Required()
        .Field("CameraManager", &GameManager::CameraManager)
        .Required()
        .Field("EventManager", &GameManager::EventManager)
        .Required()
        .Field("LevelManager", &GameManager::LevelManager)
        .Required()
        .Field("DiamondManager", &GameManager::DiamondManager)
        .Required()
        .Field("Analytics", &GameManager::Analytics)
        .Required()
        .Field("Advertisements", &GameManager::Advertisements)
        .Field("CharacterFactory", &GameManager::CharacterFactory)
        .Field("Inputs", &GameManager::Inputs)
        .Required();
}

void GameManager::Awake() {
    // The order fixes the order of the handlers. Data cannot leave one out; code that builds a
    // game manager by hand gets a message instead of a crash.
    const std::pair<const char*, CustomBehaviour*> managers[] = {
        {"EventManager", EventManager.get()}, {"UIManager", UIManager.get()},
        {"AudioManager", AudioManager.get()}, {"CameraManager", CameraManager.get()},
        {"LevelManager", LevelManager.get()}, {"DiamondManager", DiamondManager.get()},
        {"Analytics", Analytics.get()},       {"Inputs", Inputs.get()},
    };
    for (const auto& [field, manager] : managers) {
        if (manager) {
            manager->Initialize(this);
        } else {
            engine::Log::Error("object '" + name() + "': component 'GameManager': field '" + field +
                               "' is not set");
        }
    }
}

void GameManager::Start() {
    EventManager->StartGame();
}

#include "core/GameManager.h"

#include "Scripts/Behaviours/CharacterFactory.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/DiamondManager.h"
#include "core/EventManager.h"
#include "core/InputController.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"
#include "sdk/ads/AdvertisementManager.h"
#include "sdk/analytics/AnalyticsManager.h"

void GameManager::Reflect(engine::TypeBuilder<GameManager>& type) {
    type.Field("UIManager", &GameManager::UIManager)
        .Field("AudioManager", &GameManager::AudioManager)
        .Field("CameraManager", &GameManager::CameraManager)
        .Field("EventManager", &GameManager::EventManager)
        .Field("LevelManager", &GameManager::LevelManager)
        .Field("DiamondManager", &GameManager::DiamondManager)
        .Field("Analytics", &GameManager::Analytics)
        .Field("Advertisements", &GameManager::Advertisements)
        .Field("CharacterFactory", &GameManager::CharacterFactory)
        .Field("Inputs", &GameManager::Inputs);
}

void GameManager::Awake() {
    // The scene must set every one of these; the order fixes the order of the handlers.
    EventManager->Initialize(this);
    UIManager->Initialize(this);
    AudioManager->Initialize(this);
    CameraManager->Initialize(this);
    LevelManager->Initialize(this);
    DiamondManager->Initialize(this);
    Analytics->Initialize(this);
    Inputs->Initialize(this);
}

void GameManager::Start() {
    EventManager->StartGame();
}

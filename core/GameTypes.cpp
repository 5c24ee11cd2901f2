#include "core/GameTypes.h"

#include "Scripts/Behaviours/CharacterFactory.h"
#include "Scripts/Behaviours/DefaultCharacterOnGameStart.h"
#include "Scripts/Behaviours/GameArea.h"
#include "Scripts/Behaviours/StandInSurvivorGame.h"
#include "Scripts/UI/InGamePanel.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/DiamondManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/InputController.h"
#include "core/LevelBehaviour.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"
#include "sdk/ads/AdvertisementManager.h"
#include "sdk/analytics/AnalyticsManager.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    registry.Register<GameManager>("GameManager");
    registry.Register<EventManager>("EventManager");
    registry.Register<UIManager>("UIManager");
    registry.Register<AudioManager>("AudioManager");
    registry.Register<CameraManager>("CameraManager");
    registry.Register<LevelManager>("LevelManager");
    registry.Register<DiamondManager>("DiamondManager");
    registry.Register<AnalyticsManager>("AnalyticsManager");
    registry.Register<AdvertisementManager>("AdvertisementManager");
    registry.Register<InputController>("InputController");
    registry.Register<InGamePanel>("InGamePanel");
    registry.Register<CharacterFactory>("CharacterFactory");
    registry.Register<CharacterBehaviour>("CharacterBehaviour");
    registry.Register<DefaultCharacterOnGameStart>("DefaultCharacterOnGameStart");
    registry.Register<LevelBehaviour>("LevelBehaviour");
    registry.Register<GameArea>("GameArea");
    registry.Register<StandInSurvivorGame>("StandInSurvivorGame");
}

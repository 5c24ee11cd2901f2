#include "core/FrameTypes.h"

#include "Scripts/Behaviours/CharacterFactory.h"
#include "Scripts/Behaviours/DefaultCharacterOnGameStart.h"
#include "Scripts/Behaviours/GameArea.h"
#include "Scripts/Behaviours/LevelBehaviour.h"
#include "core/AdvertisementManager.h"
#include "core/AmountDisplay.h"
#include "core/AnalyticsManager.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/CustomButton.h"
#include "core/CustomToggle.h"
#include "core/DiamondManager.h"
#include "core/DiamondPanel.h"
#include "core/EventManager.h"
#include "core/FinishPanel.h"
#include "core/GameManager.h"
#include "core/HudPanel.h"
#include "core/InputController.h"
#include "core/LevelAtmosphere.h"
#include "core/LevelManager.h"
#include "core/MainMenuPanel.h"
#include "core/SettingsPanel.h"
#include "core/SoundCue.h"
#include "core/UIManager.h"
#include "core/UiSounds.h"
#include "engine/data/FieldCodecs.h"
#include "sdk/analytics/AnalyticsTypes.h"

void RegisterFrameTypes(engine::TypeRegistry& registry) {
    registry.Register<GameManager>("GameManager");
    registry.Register<EventManager>("EventManager");
    registry.Register<UIManager>("UIManager");
    registry.Register<AudioManager>("AudioManager");
    registry.Register<SoundCue>("SoundCue");
    registry.Register<UiSounds>("UiSounds");
    registry.Register<CameraManager>("CameraManager");
    registry.Register<LevelManager>("LevelManager");
    registry.Register<DiamondManager>("DiamondManager");
    registry.Register<AnalyticsManager>("AnalyticsManager");
    RegisterAnalyticsTypes(registry);
    registry.Register<AdvertisementManager>("AdvertisementManager");
    registry.Register<InputController>("InputController");
    registry.Register<MainMenuPanel>("MainMenuPanel");
    registry.Register<HudPanel>("HudPanel");
    registry.Register<FinishPanel>("FinishPanel");
    registry.Register<SettingsPanel>("SettingsPanel");
    registry.Register<DiamondPanel>("DiamondPanel");
    registry.Register<AmountDisplay>("AmountDisplay");
    registry.Register<::CustomButton>("CustomButton");
    registry.Register<::CustomToggle>("CustomToggle");
    registry.Register<CharacterFactory>("CharacterFactory");
    registry.Register<CharacterBehaviour>("CharacterBehaviour");
    registry.Register<DefaultCharacterOnGameStart>("DefaultCharacterOnGameStart");
    registry.Register<LevelBehaviour>("LevelBehaviour");
    registry.Register<GameArea>("GameArea");
    registry.Register<LevelAtmosphere>("LevelAtmosphere");
}

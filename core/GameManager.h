#pragma once
// The root of the game scene: initialises every manager in one fixed order when the scene is
// created (which also fixes the order of their handlers), then raises start-game.

#include "core/CustomBehaviour.h"
#include "engine/core/Ref.h"

class UIManager;
class AudioManager;
class CameraManager;
class EventManager;
class LevelManager;
class DiamondManager;
class AnalyticsManager;
class AdvertisementManager;
class CharacterFactory;
class InputController;

class GameManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "GameManager";
    static void Reflect(engine::TypeBuilder<GameManager>& type);

    engine::Ref<::UIManager> UIManager;
    engine::Ref<::AudioManager> AudioManager;
    engine::Ref<::CameraManager> CameraManager;
    engine::Ref<::EventManager> EventManager;
    engine::Ref<::LevelManager> LevelManager;
    engine::Ref<::DiamondManager> DiamondManager;
    engine::Ref<AnalyticsManager> Analytics;
    engine::Ref<AdvertisementManager> Advertisements;
    engine::Ref<::CharacterFactory> CharacterFactory;
    engine::Ref<InputController> Inputs;

    void Awake() override;
    void Start() override;
};

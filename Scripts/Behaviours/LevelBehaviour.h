#pragma once
// The level object: an ordered list of game areas, one of which is played, picked by the stored
// level number. Ends the level once per start; C and F complete and fail it from the keyboard.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

class GameArea;
class GameManager;

class LevelBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelBehaviour>& type);

    void Initialize(::GameManager* gameManager) { _gameManager = gameManager; }
    void InitializeSurvivalGame(bool isRestart);
    void LevelCompleted();
    void LevelFailed();

    ::GameManager* GameManager() const { return _gameManager; }
    float WinPanelDelayTime() const { return _winPanelDelayTime; }
    float LosePanelDelayTime() const { return _losePanelDelayTime; }
    GameArea* currentGameArea() const;
    const std::vector<engine::Ref<GameArea>>& gameAreas() const { return _gameAreas; }
    bool isLevelEnded() const { return _isLevelEnded; }

    void Update() override;

private:
    void EndLevel(bool success);

    float _winPanelDelayTime = 1.0f;
    float _losePanelDelayTime = 1.0f;
    std::vector<engine::Ref<GameArea>> _gameAreas;
    engine::Ref<GameArea> _currentGameArea;
    ::GameManager* _gameManager = nullptr;  // the scene's game manager outlives the level
    bool _isLevelEnded = false;
};

#pragma once
// The level object: an ordered list of game areas, one of which is played, picked by the stored
// level number. Ends the level once per start; C and F complete and fail it from the keyboard.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

class EventManager;
class GameArea;
class GameManager;
class InGamePanelBase;

class LevelBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelBehaviour>& type);

    void Initialize(::GameManager* gameManager);
    void InitializeSurvivalGame(bool isRestart);
    void LevelCompleted();
    void LevelFailed();
    // Puts the level number and the hint of the area it plays on the in-game panel.
    void ShowLevelHint(bool waitsForPress);

    ::GameManager* GameManager() const;
    float WinPanelDelayTime() const { return _winPanelDelayTime; }
    float LosePanelDelayTime() const { return _losePanelDelayTime; }
    GameArea* currentGameArea() const;
    // The area that the level with this number plays; nullptr when there are none.
    GameArea* GameAreaFor(int levelId) const;
    const std::vector<engine::Ref<GameArea>>& gameAreas() const { return _gameAreas; }
    bool isLevelEnded() const { return _isLevelEnded; }

    void Update() override;

private:
    void EndLevel(bool success);
    EventManager* Events() const;  // the hub, or nullptr after logging why
    InGamePanelBase* Panel() const;

    float _winPanelDelayTime = 1.0f;
    float _losePanelDelayTime = 1.0f;
    std::vector<engine::Ref<GameArea>> _gameAreas;
    engine::Ref<GameArea> _currentGameArea;
    engine::Ref<::GameManager> _gameManager;
    bool _isLevelEnded = false;
};

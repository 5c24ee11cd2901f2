#include "Scripts/Behaviours/LevelBehaviour.h"

#include "Scripts/Behaviours/GameArea.h"
#include "Scripts/Data/PlayerData.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/InGamePanelBase.h"
#include "core/InputController.h"
#include "core/LevelAtmosphere.h"
#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/system/Log.h"

void LevelBehaviour::Reflect(engine::TypeBuilder<LevelBehaviour>& type) {
    type.Field("_winPanelDelayTime", &LevelBehaviour::_winPanelDelayTime)
        .Field("_losePanelDelayTime", &LevelBehaviour::_losePanelDelayTime)
        .Field("_gameAreas", &LevelBehaviour::_gameAreas)
        .Required();
}

void LevelBehaviour::Initialize(::GameManager* gameManager) {
    _gameManager = gameManager;
}

::GameManager* LevelBehaviour::GameManager() const {
    return _gameManager.get();
}

EventManager* LevelBehaviour::Events() const {
    ::GameManager* gm = _gameManager.get();
    EventManager* events = gm ? gm->EventManager.get() : nullptr;
    if (!events) {
        engine::Log::Error("level '" + name() + "': no game manager with an event hub");
    }
    return events;
}

InGamePanelBase* LevelBehaviour::Panel() const {
    ::GameManager* gm = _gameManager.get();
    UIManager* ui = gm ? gm->UIManager.get() : nullptr;
    return ui ? ui->InGamePanel.get() : nullptr;
}

GameArea* LevelBehaviour::GameAreaFor(int levelId) const {
    if (_gameAreas.empty()) {
        return nullptr;
    }
    // A stored number below 1 plays as level 1, so the index is never negative.
    const int count = static_cast<int>(_gameAreas.size());
    const int index = (std::max(levelId, 1) - 1) % count;
    return _gameAreas[static_cast<std::size_t>(index)].get();
}

void LevelBehaviour::ShowLevelHint(bool waitsForPress) {
    if (InGamePanelBase* panel = Panel()) {
        const int levelId = PlayerData::CurrentLevelId();
        const GameArea* area = GameAreaFor(levelId);
        const int count = static_cast<int>(_gameAreas.size());
        if (count > 0) {
            const LevelAtmosphere* look = GetComponent<LevelAtmosphere>();
            const int index = std::max(levelId, 1) - 1;
            panel->ShowRound(index / count + 1, look ? look->title() : std::string(), index % count,
                             count);
        }
        panel->ShowLevelHint(levelId, area ? area->HintText() : std::string(), waitsForPress);
    }
}

void LevelBehaviour::InitializeSurvivalGame(bool isRestart) {
    EventManager* events = Events();
    if (!events) {
        return;
    }
    if (InGamePanelBase* panel = Panel()) {
        panel->DeactivateSurvivorGamePanels();
    }
    const int levelId = PlayerData::CurrentLevelId();
    if (isRestart) {
        events->RestartLevel();
    } else {
        events->StartLevel();
    }
    if (_gameAreas.empty()) {
        engine::Log::Error("level '" + name() + "' has no game areas");
        return;
    }
    if (GameArea* current = _currentGameArea.get()) {
        current->CleanCurrentSurvivorGame();
    }
    _currentGameArea = GameAreaFor(levelId);
    if (GameArea* area = _currentGameArea.get()) {
        area->InitializeArea(this);
    }
    ShowLevelHint(false);
    InputController::IsInputDeactivated(false);
    _isLevelEnded = false;
}

void LevelBehaviour::EndLevel(bool success) {
    if (_isLevelEnded) {
        return;
    }
    EventManager* events = Events();
    if (!events) {
        return;
    }
    if (success) {
        events->LevelCompleted();
    } else {
        events->LevelFailed();
    }
    InputController::IsInputDeactivated(true);
    _isLevelEnded = true;
}

GameArea* LevelBehaviour::currentGameArea() const {
    return _currentGameArea.get();
}

void LevelBehaviour::LevelCompleted() {
    EndLevel(true);
}

void LevelBehaviour::LevelFailed() {
    EndLevel(false);
}

void LevelBehaviour::Update() {
    if (engine::Input::GetKeyDown("c")) {
        LevelCompleted();
    }
    if (engine::Input::GetKeyDown("f")) {
        LevelFailed();
    }
}

#include "core/LevelManager.h"

#include <string>

#include "Scripts/Behaviours/LevelBehaviour.h"
#include "Scripts/Data/PlayerData.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/InputController.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/system/Log.h"

void LevelManager::Reflect(engine::TypeBuilder<LevelManager>& type) {
    type.Field("_forcedPlayLevel", &LevelManager::_forcedPlayLevel)
        .Method("ContinueToNextLevel", &LevelManager::ContinueToNextLevel)
        .Method("RetryCurrentLevel", &LevelManager::RetryCurrentLevel);
}

void LevelManager::Initialize(::GameManager* gameManager) {
    CustomBehaviour::Initialize(gameManager);
    gameManager->EventManager->OnStartGame.Subscribe(this, &LevelManager::StartGame);
}

void LevelManager::OnDestroy() {
    if (::GameManager* gm = GameManager(); gm && gm->EventManager) {
        gm->EventManager->OnStartGame.Unsubscribe(this, &LevelManager::StartGame);
    }
    InputController::OnPressPerformed.Unsubscribe(this, &LevelManager::InitialStartGame);
}

void LevelManager::StartGame() {
    ClearLevel();
    engine::Resources::UnloadUnused();
    std::string path;
    std::shared_ptr<const engine::Template> numbered = Numbered(PlayerData::CurrentLevelId(), path);
    std::shared_ptr<const engine::Template> level = _forcedPlayLevel ? _forcedPlayLevel : numbered;
    if (!level) {
        engine::Log::Error("no level template at " + path);
        return;
    }
    if (MakeLevel(*level, _forcedPlayLevel ? _forcedPlayLevel->label() : path)) {
        _currentLevel->ShowLevelHint(true);
    }
    InputController::OnPressPerformed.Subscribe(this, &LevelManager::InitialStartGame);
}

std::shared_ptr<const engine::Template> LevelManager::Numbered(int levelId, std::string& path) {
    path = "Levels/Level" + std::to_string(levelId);
    std::shared_ptr<const engine::Template> numbered =
        engine::Resources::Load<engine::Template>(path);
    if (!numbered) {
        path = "Levels/Level1";
        numbered = engine::Resources::Load<engine::Template>(path);
    }
    return numbered;
}

bool LevelManager::MakeLevel(const engine::Template& level, const std::string& path) {
    _levelPath = path;
    OnLevelLoaded.Raise(_levelPath, PlayerData::CurrentLevelId());
    engine::GameObject& made = engine::Instantiate(level, nullptr);
    _currentLevel = made.GetComponent<LevelBehaviour>();
    if (LevelBehaviour* current = _currentLevel.get()) {
        current->Initialize(GameManager());
        return true;
    }
    engine::Log::Error(level.label() + ": the level's root has no LevelBehaviour");
    return false;
}

LevelBehaviour* LevelManager::currentLevel() const {
    return _currentLevel.get();
}

void LevelManager::ClearLevel() {
    if (LevelBehaviour* current = _currentLevel.get()) {
        world().Destroy(&current->gameObject());
    }
}

void LevelManager::InitialStartGame() {
    InputController::OnPressPerformed.Unsubscribe(this, &LevelManager::InitialStartGame);
    if (LevelBehaviour* current = _currentLevel.get()) {
        current->InitializeSurvivalGame(false);
    }
}

void LevelManager::ContinueToNextLevel() {
    // The last level is played again rather than counted past: the setter holds it there.
    PlayerData::CurrentLevelId(PlayerData::CurrentLevelId() + 1);
    // Every level plays its own template: going on to one that has another swaps the level
    // object, or level 6 would replay level 1's content until the game scene starts again.
    if (!_forcedPlayLevel) {
        std::string path;
        std::shared_ptr<const engine::Template> numbered =
            Numbered(PlayerData::CurrentLevelId(), path);
        if (numbered && path != _levelPath) {
            ClearLevel();
            if (MakeLevel(*numbered, path)) {
                _currentLevel->InitializeSurvivalGame(false);
            }
            return;
        }
    }
    if (LevelBehaviour* current = _currentLevel.get()) {
        OnLevelLoaded.Raise(_levelPath, PlayerData::CurrentLevelId());
        current->InitializeSurvivalGame(false);
    }
}

void LevelManager::RetryCurrentLevel() {
    if (LevelBehaviour* current = _currentLevel.get()) {
        OnLevelLoaded.Raise(_levelPath, PlayerData::CurrentLevelId());
        current->InitializeSurvivalGame(true);
    }
}

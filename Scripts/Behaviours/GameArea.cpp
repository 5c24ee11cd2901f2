#include "Scripts/Behaviours/GameArea.h"

#include "Scripts/Behaviours/CharacterFactory.h"
#include "Scripts/Behaviours/LevelBehaviour.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "core/GameManager.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/Instantiate.h"
#include "engine/system/Log.h"

void GameArea::Reflect(engine::TypeBuilder<GameArea>& type) {
    type.Field("_survivorGamePrefab", &GameArea::_survivorGamePrefab).Required();
}

SurvivorGame* GameArea::currentSurvivorGame() const {
    return _currentSurvivorGame.get();
}

std::string GameArea::HintText() const {
    return _survivorGamePrefab ? SurvivorGame::HintTextOf(*_survivorGamePrefab) : std::string();
}

int GameArea::AreaIndex() const {
    if (LevelBehaviour* level = _levelBehaviour.get()) {
        const auto& areas = level->gameAreas();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (areas[i].get() == this) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

void GameArea::Unsubscribe() {
    if (SurvivorGame* game = _currentSurvivorGame.get()) {
        game->OnSurvivorGameEnded.Unsubscribe(this, &GameArea::SurvivorGameEnded);
    }
}

void GameArea::InitializeArea(LevelBehaviour* levelBehaviour) {
    _levelBehaviour = levelBehaviour;
    CleanCurrentSurvivorGame();
    if (!_survivorGamePrefab) {
        engine::Log::Error("GameArea '" + name() + "' has no mini-game template");
        return;
    }
    engine::GameObject& made = engine::Instantiate(*_survivorGamePrefab, &transform());
    _currentSurvivorGame = made.GetComponent<SurvivorGame>();
    OnSurvivorGameInstantiated.Raise(*this, made);
    if (SurvivorGame* game = _currentSurvivorGame.get()) {
        game->OnSurvivorGameEnded.Subscribe(this, &GameArea::SurvivorGameEnded);
    }
    StartCoroutine(CameraDelayCo());
}

engine::Co GameArea::CameraDelayCo() {
    co_await engine::WaitForSeconds{0.0f};
    LevelBehaviour* level = _levelBehaviour.get();
    SurvivorGame* game = _currentSurvivorGame.get();
    if (!level || !game) {
        co_return;
    }
    ::GameManager* gm = level->GameManager();
    CharacterFactory* factory = gm ? gm->CharacterFactory.get() : nullptr;
    game->Initialize(factory ? factory->GetCharacter(CharacterType::DefaultWomanCharacter)
                             : nullptr);
}

void GameArea::CleanCurrentSurvivorGame() {
    if (SurvivorGame* game = _currentSurvivorGame.get()) {
        Unsubscribe();
        world().Destroy(&game->gameObject());
        _currentSurvivorGame.reset();
    }
}

void GameArea::SurvivorGameEnded(bool isSuccess) {
    Unsubscribe();
    if (LevelBehaviour* level = _levelBehaviour.get()) {
        if (isSuccess) {
            level->LevelCompleted();
        } else {
            level->LevelFailed();
        }
    }
}

void GameArea::OnDestroy() {
    Unsubscribe();
}

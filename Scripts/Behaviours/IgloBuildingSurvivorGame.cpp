#include "Scripts/Behaviours/IgloBuildingSurvivorGame.h"

#include "engine/data/FieldCodecs.h"
#include "engine/system/Log.h"

namespace {
constexpr float kNextStageDelay = 2.0f;
constexpr float kResultDelay = 2.0f;
}  // namespace

void IgloBuildingSurvivorGame::Reflect(engine::TypeBuilder<IgloBuildingSurvivorGame>& type) {
    SurvivorGame::ReflectBase(type);
    type.Field("_subGames", &IgloBuildingSurvivorGame::_subGames).Required();
}

void IgloBuildingSurvivorGame::Follow(SubGame* subGame, bool follow) {
    if (!subGame) {
        return;
    }
    if (follow) {
        subGame->OnSubGameFinalized.Subscribe(this, &IgloBuildingSurvivorGame::SubGameFinalized);
    } else {
        subGame->OnSubGameFinalized.Unsubscribe(this, &IgloBuildingSurvivorGame::SubGameFinalized);
    }
}

void IgloBuildingSurvivorGame::Initialize(CharacterTemplate characterBehaviour) {
    SurvivorGame::Initialize(std::move(characterBehaviour));
    SubGame* first = _subGames.empty() ? nullptr : _subGames.front().get();
    if (!first) {
        engine::Log::Error("igloo game '" + name() + "': _subGames needs a first stage");
        return;
    }
    _currentSubGame = first;
    first->StartSubGame();
    Follow(first, true);
}

void IgloBuildingSurvivorGame::SubGameFinalized(bool) {
    SubGame* current = _currentSubGame.get();
    if (!current) {
        return;  // a stage that is gone is in no list
    }
    Follow(current, false);
    for (std::size_t i = 0; i < _subGames.size(); ++i) {
        if (_subGames[i].get() != current) {
            continue;
        }
        if (i + 1 == _subGames.size()) {
            FinalizeGame();
        } else if (SubGame* next = _subGames[i + 1].get()) {
            _currentSubGame = next;
            next->InitializeSubGameDelay(kNextStageDelay);
            Follow(next, true);
        }
        return;
    }
}

void IgloBuildingSurvivorGame::FinalizeGame() {
    SurvivorGame::FinalizeGame();
    SurvivorGameEndedSuccess(kResultDelay);
}

void IgloBuildingSurvivorGame::OnDestroy() {
    Follow(_currentSubGame.get(), false);
}

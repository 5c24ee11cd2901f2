#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorGame.h"

#include <algorithm>

#include "engine/data/FieldCodecs.h"

void BearSkinningSurvivorGame::Reflect(engine::TypeBuilder<BearSkinningSurvivorGame>& type) {
    SurvivorGame::ReflectBase(type);
    type.Field("_subGames", &BearSkinningSurvivorGame::_subGames).Required();
}

void BearSkinningSurvivorGame::Initialize(CharacterTemplate characterBehaviour) {
    SurvivorGame::Initialize(std::move(characterBehaviour));
    if (!_subGames.empty() && _subGames.front()) {
        Begin(*_subGames.front(), false);
    }
}

void BearSkinningSurvivorGame::Begin(SubGame& stage, bool delayed) {
    _currentSubGame = &stage;
    // Attached before the start, so a stage that ends as it starts is still heard.
    stage.OnSubGameFinalized.Subscribe(this, &BearSkinningSurvivorGame::SubGameFinalized);
    if (delayed) {
        stage.InitializeSubGameDelay(kStageDelay);
    } else {
        stage.StartSubGame();
    }
}

void BearSkinningSurvivorGame::SubGameFinalized(bool isSuccess) {
    SubGame* current = _currentSubGame.get();
    if (current) {
        current->OnSubGameFinalized.Unsubscribe(this, &BearSkinningSurvivorGame::SubGameFinalized);
    }
    if (!isSuccess) {
        SurvivorGameEndedFail(kResultDelay);
        return;
    }
    const auto at =
        std::find_if(_subGames.begin(), _subGames.end(),
                     [current](const engine::Ref<SubGame>& s) { return s.get() == current; });
    if (!current || at == _subGames.end()) {
        return;
    }
    const auto next = std::next(at);
    if (next == _subGames.end()) {
        FinalizeGame();
    } else if (SubGame* stage = next->get()) {
        Begin(*stage, true);
    }
}

void BearSkinningSurvivorGame::FinalizeGame() {
    SurvivorGame::FinalizeGame();
    SurvivorGameEndedSuccess(kResultDelay);
}

void BearSkinningSurvivorGame::OnDestroy() {
    if (SubGame* current = _currentSubGame.get()) {
        current->OnSubGameFinalized.Unsubscribe(this, &BearSkinningSurvivorGame::SubGameFinalized);
    }
}

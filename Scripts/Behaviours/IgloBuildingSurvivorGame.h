#pragma once
// The igloo mini-game: its stages run one after another in list order (cutting, polishing,
// construction). The first starts with the game; each later one starts, with its camera view,
// 2 s after the one before reported its end; the game succeeds 2 s after the last. No stage
// can fail, and a stage's result does not change the flow.

#include <vector>

#include "Scripts/Behaviours/SubGame.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "engine/core/Ref.h"

class IgloBuildingSurvivorGame : public SurvivorGame {
public:
    static void Reflect(engine::TypeBuilder<IgloBuildingSurvivorGame>& type);

    void Initialize(CharacterTemplate characterBehaviour) override;
    void FinalizeGame() override;
    void SubGameFinalized(bool isSuccess);

    const std::vector<engine::Ref<SubGame>>& subGames() const { return _subGames; }
    SubGame* currentSubGame() const { return _currentSubGame.get(); }

    void OnDestroy() override;

private:
    void Follow(SubGame* subGame, bool follow);

    std::vector<engine::Ref<SubGame>> _subGames;
    engine::Ref<SubGame> _currentSubGame;
};

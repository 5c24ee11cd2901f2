#pragma once
// The bear mini-game: its stages in order (catching, then skinning). The first starts at once,
// each later one 2 s after the previous succeeded, with its camera view; a failed stage ends the
// game in failure 2 s later, and the last one's success ends it in success 2 s after that.

#include <vector>

#include "Scripts/Behaviours/SubGame.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "engine/core/Ref.h"

class BearSkinningSurvivorGame : public SurvivorGame {
public:
    static void Reflect(engine::TypeBuilder<BearSkinningSurvivorGame>& type);

    static constexpr float kStageDelay = 2.0f;
    static constexpr float kResultDelay = 2.0f;

    void Initialize(CharacterTemplate characterBehaviour) override;
    void FinalizeGame() override;

    void SubGameFinalized(bool isSuccess);

    const std::vector<engine::Ref<SubGame>>& subGames() const { return _subGames; }
    SubGame* currentSubGame() const { return _currentSubGame.get(); }
    // The first stage of that kind, or null.
    template <class T>
    T* FindSubGame() const {
        for (const engine::Ref<SubGame>& stage : _subGames) {
            if (T* found = dynamic_cast<T*>(stage.get())) {
                return found;
            }
        }
        return nullptr;
    }

    void OnDestroy() override;

private:
    void Begin(SubGame& stage, bool delayed);

    std::vector<engine::Ref<SubGame>> _subGames;
    engine::Ref<SubGame> _currentSubGame;
};

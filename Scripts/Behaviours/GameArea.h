#pragma once
// One playable spot of a level: instantiates its mini-game and passes the result to the level.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Template.h"
#include "engine/data/TypeBuilder.h"

class LevelBehaviour;
class SurvivorGame;

class GameArea : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GameArea>& type);

    // The mini-game an area has just made, raised before the area subscribes to it: a handler
    // subscribing to the mini-game's events here hears them before the area and the mini-game.
    static inline engine::StaticEvent<const GameArea&, engine::GameObject&>
        OnSurvivorGameInstantiated;

    void InitializeArea(LevelBehaviour* levelBehaviour);
    void CleanCurrentSurvivorGame();
    void SurvivorGameEnded(bool isSuccess);

    SurvivorGame* currentSurvivorGame() const;
    std::string HintText() const;  // of the mini-game this area makes
    const std::shared_ptr<const engine::Template>& survivorGamePrefab() const {
        return _survivorGamePrefab;
    }

    void OnDestroy() override;
    int AreaIndex() const;  // in the level's list; -1 before the level started it

private:
    engine::Co CameraDelayCo();
    void Unsubscribe();

    std::shared_ptr<const engine::Template> _survivorGamePrefab;
    engine::Ref<SurvivorGame> _currentSurvivorGame;
    engine::Ref<LevelBehaviour> _levelBehaviour;
};

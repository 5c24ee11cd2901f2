#pragma once
// Base of every mini-game. The owning game area creates it, initialises it one frame later, and
// hears its one result through OnSurvivorGameEnded after the mini-game's own ending delay.

#include <string>

#include "Scripts/Behaviours/CharacterBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Template.h"
#include "engine/data/TypeBuilder.h"
#include "engine/motion/VirtualCamera.h"

class SurvivorGame : public engine::Component {
public:
    static inline engine::StaticEvent<> OnGameFinalized;
    // What went wrong, in one line for the player: raised by a failing mini-game or stage
    // before its result, for the finish panel's lose content.
    static inline engine::StaticEvent<const std::string&> OnLoseReason;
    engine::Event<bool> OnSurvivorGameEnded;

    virtual void Initialize(CharacterTemplate characterBehaviour);
    virtual void FinalizeGame();

    void SurvivorGameEndedSuccess(float delay);
    void SurvivorGameEndedFail(float delay);

    bool isInitialized() const { return _isInitialized; }
    // The one line that tells a new player how this mini-game is played.
    const std::string& hintText() const { return _hintText; }
    // The same line read from a mini-game template, without making it; empty when it has none.
    static std::string HintTextOf(const engine::Template& survivorGamePrefab);

protected:
    engine::Ref<engine::VirtualCamera> _endCamera;
    CharacterTemplate _characterBehaviourPrefab;
    bool _isInitialized = false;
    std::string _hintText;

    template <class T>
    static void ReflectBase(T& type) {
        type.Field("_endCamera", &SurvivorGame::_endCamera)
            .Field("_hintText", &SurvivorGame::_hintText);
    }

private:
    engine::Co GameEnded(bool isSuccess, float delay);
};

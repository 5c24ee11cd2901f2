#pragma once
// Base of every mini-game. The owning game area creates it, initialises it one frame later, and
// hears its one result through OnSurvivorGameEnded after the mini-game's own ending delay.

#include "Scripts/Behaviours/CharacterBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/motion/VirtualCamera.h"

class SurvivorGame : public engine::Component {
public:
    static inline engine::StaticEvent<> OnGameFinalized;
    engine::Event<bool> OnSurvivorGameEnded;

    virtual void Initialize(CharacterTemplate characterBehaviour);
    virtual void FinalizeGame();

    void SurvivorGameEndedSuccess(float delay);
    void SurvivorGameEndedFail(float delay);

    bool isInitialized() const { return _isInitialized; }

protected:
    engine::Ref<engine::VirtualCamera> _endCamera;
    CharacterTemplate _characterBehaviourPrefab;
    bool _isInitialized = false;

    template <class T>
    static void ReflectBase(T& type) {
        type.Field("_endCamera", &SurvivorGame::_endCamera);
    }

private:
    engine::Co GameEnded(bool isSuccess, float delay);
};

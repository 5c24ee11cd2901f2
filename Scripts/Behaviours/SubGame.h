#pragma once
// Base of the stages of a multi-stage mini-game.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/motion/VirtualCamera.h"

class SubGame : public engine::Component {
public:
    // Any stage of any mini-game starting and ending, for those who follow every stage without
    // knowing the mini-games (the trace). Raised before the stage's own start and result.
    static inline engine::StaticEvent<const SubGame&> OnAnySubGameStarted;
    static inline engine::StaticEvent<const SubGame&, bool> OnAnySubGameFinalized;

    engine::Event<bool> OnSubGameFinalized;

    virtual void InitializeSubGame() {}
    virtual void FinalizeSubGame(bool isSuccess);
    // Starts the stage now; what an owner calls instead of InitializeSubGame, so the start is
    // told. No camera switch.
    void StartSubGame();
    // Switches the stage's camera view on and starts the stage after delay seconds.
    void InitializeSubGameDelay(float delay) { StartCoroutine(InitializeSubGameCo(delay)); }

    engine::VirtualCamera* virtualCamera() const { return _virtualCamera.get(); }

protected:
    engine::Ref<engine::VirtualCamera> _virtualCamera;

    template <class T>
    static void ReflectBase(T& type) {
        type.Field("_virtualCamera", &SubGame::_virtualCamera);
    }

private:
    engine::Co InitializeSubGameCo(float delay);
};

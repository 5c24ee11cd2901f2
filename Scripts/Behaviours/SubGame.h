#pragma once
// Base of the stages of a multi-stage mini-game.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/motion/VirtualCamera.h"

class SubGame : public engine::Component {
public:
    engine::Event<bool> OnSubGameFinalized;

    virtual void InitializeSubGame() {}
    virtual void FinalizeSubGame(bool isSuccess) { OnSubGameFinalized.Raise(isSuccess); }
    // Switches the stage's camera view on and starts the stage after delay seconds.
    void InitializeSubGameDelay(float delay) { StartCoroutine(InitializeSubGameCo(delay)); }

protected:
    engine::Ref<engine::VirtualCamera> _virtualCamera;

    template <class T>
    static void ReflectBase(T& type) {
        type.Field("_virtualCamera", &SubGame::_virtualCamera);
    }

private:
    engine::Co InitializeSubGameCo(float delay);
};

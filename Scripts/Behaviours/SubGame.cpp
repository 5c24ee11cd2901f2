#include "Scripts/Behaviours/SubGame.h"

#include "engine/core/GameObject.h"

void SubGame::FinalizeSubGame(bool isSuccess) {
    OnAnySubGameFinalized.Raise(*this, isSuccess);
    OnSubGameFinalized.Raise(isSuccess);
}

void SubGame::StartSubGame() {
    OnAnySubGameStarted.Raise(*this);
    InitializeSubGame();
}

engine::Co SubGame::InitializeSubGameCo(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::VirtualCamera* camera = _virtualCamera.get()) {
        camera->gameObject().SetActive(true);
    }
    StartSubGame();
}

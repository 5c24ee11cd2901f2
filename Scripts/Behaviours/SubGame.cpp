#include "Scripts/Behaviours/SubGame.h"

#include "engine/core/GameObject.h"

engine::Co SubGame::InitializeSubGameCo(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::VirtualCamera* camera = _virtualCamera.get()) {
        camera->gameObject().SetActive(true);
    }
    InitializeSubGame();
}

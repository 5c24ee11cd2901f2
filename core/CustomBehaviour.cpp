#include "core/CustomBehaviour.h"

#include "core/GameManager.h"
#include "engine/core/GameObject.h"

::GameManager* CustomBehaviour::GameManager() const {
    return gameManager_.get();
}

void CustomBehaviour::GameManager(::GameManager* value) {
    gameManager_ = value;
}

void CustomBehaviour::Initialize(::GameManager* gameManager) {
    gameManager_ = gameManager;
}

void CustomBehaviour::Initialize(::GameManager* gameManager, bool isActive) {
    Initialize(gameManager);
    gameObject().SetActive(isActive);
}

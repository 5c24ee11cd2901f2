#include "core/CustomBehaviour.h"

#include "engine/core/GameObject.h"

void CustomBehaviour::Initialize(::GameManager* gameManager) {
    gameManager_ = gameManager;
}

void CustomBehaviour::Initialize(::GameManager* gameManager, bool isActive) {
    Initialize(gameManager);
    gameObject().SetActive(isActive);
}

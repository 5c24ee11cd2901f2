#include "core/UIManager.h"

#include "Scripts/UI/InGamePanel.h"
#include "engine/data/FieldCodecs.h"

void UIManager::Reflect(engine::TypeBuilder<UIManager>& type) {
    type.Field("InGamePanel", &UIManager::InGamePanel);
}

void UIManager::Initialize(::GameManager* gameManager) {
    CustomBehaviour::Initialize(gameManager);
    if (::InGamePanel* panel = InGamePanel.get()) {
        panel->Initialize(gameManager);
    }
}

#pragma once
// Owns the panels of the game scene.

#include "core/CustomBehaviour.h"
#include "engine/core/Ref.h"

class InGamePanel;

class UIManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "UIManager";
    static void Reflect(engine::TypeBuilder<UIManager>& type);

    engine::Ref<::InGamePanel> InGamePanel;

    void Initialize(::GameManager* gameManager) override;
};

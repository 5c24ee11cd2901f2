#include "app/bot/AutoPlayTactic.h"

#include "Scripts/Behaviours/SubGame.h"
#include "Scripts/UI/InGamePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/motion/VirtualCamera.h"

glm::vec2 AutoPlayTactic::ScreenCentre(const engine::World& world) {
    const engine::Input* input = world.GetSystem<engine::Input>();
    return input ? glm::vec2(input->screenSize()) * 0.5f : glm::vec2(540.0f, 960.0f);
}

engine::GameObject* AutoPlayTactic::ShownPanelPart(const engine::World& world, const char* path) {
    const InGamePanel* panel = world.FindObjectOfType<InGamePanel>();
    engine::Transform* part = panel ? panel->transform().Find(path) : nullptr;
    return part && part->gameObject().activeInHierarchy() ? &part->gameObject() : nullptr;
}

bool AutoPlayTactic::StageInView(const SubGame& stage) {
    const engine::VirtualCamera* view = stage.virtualCamera();
    return !view || view->gameObject().activeSelf();
}

#include "Scripts/Utilities/Billboard.h"

#include "engine/graphics/Camera.h"

void Billboard::Update() {
    const engine::Camera* camera = MainCamera();
    if (!camera) {
        return;
    }
    const glm::vec3 c = camera->transform().position();
    transform().LookAt({-c.x, transform().position().y, -c.z});
}

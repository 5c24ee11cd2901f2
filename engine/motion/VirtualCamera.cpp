#include "engine/motion/VirtualCamera.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/CameraBrainSystem.h"

namespace engine {
namespace {

std::uint64_t NextActivation() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

CameraState VirtualCamera::UpdateState() {
    Transform& t = transform();
    if (follow) {
        t.position(follow->position() + followOffset);
    }
    if (lookAt) {
        const glm::vec3 target = lookAt->position() + lookAtOffset;
        if (glm::length(target - t.position()) > 1e-6f) {
            t.LookAt(target);
        }
    }
    return {t.position(), t.rotation(), fieldOfView};
}

void VirtualCamera::OnEnable() {
    activation_ = NextActivation();
    world().System<CameraBrainSystem>().Add(*this);
}

void VirtualCamera::OnDisable() {
    activation_ = 0;
    world().System<CameraBrainSystem>().Remove(*this);
}

}  // namespace engine

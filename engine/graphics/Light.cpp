#include "engine/graphics/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

glm::vec3 Light::direction() const {
    return transform().forward();
}

Light* Light::main() {
    World* world = World::CurrentOrNull();
    if (!world) {
        return nullptr;
    }
    return world->FindObjectOfType<Light>([](const Light& light) { return light.enabled(); });
}

}  // namespace engine

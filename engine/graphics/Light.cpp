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
    for (Light* light : world->FindObjectsOfType<Light>()) {
        if (light->enabled()) {
            return light;
        }
    }
    return nullptr;
}

}  // namespace engine

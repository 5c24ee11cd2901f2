#pragma once
// Light: the scene's directional light (shining along its transform's forward), and the
// hemisphere ambient: surfaces facing up get ambientSky, facing down ambientGround.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class LightType { Directional };

class Light : public Component {
public:
    static void Reflect(TypeBuilder<Light>& type);

    LightType type = LightType::Directional;
    glm::vec4 color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    glm::vec4 ambientSky{0.55f, 0.62f, 0.72f, 1.0f};
    glm::vec4 ambientGround{0.25f, 0.25f, 0.28f, 1.0f};

    // Unit vector the light travels along (world space).
    glm::vec3 direction() const;

    // The first active, enabled light of the current world, or nullptr.
    static Light* main();
};

}  // namespace engine

#pragma once
// SpriteRenderer: a textured quad in the object's xy plane, facing -z (towards a camera that
// looks along +z), centred on the object.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/graphics/Renderer.h"

namespace engine {

template <class T>
class TypeBuilder;

class SpriteRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& type);

    std::string sprite;  // texture asset path without extension, under assets/
    glm::vec4 color{1.0f};
    glm::vec2 size{1.0f};  // world units before the transform's scale
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine

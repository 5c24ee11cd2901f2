#pragma once
// Graphic: what Image and Text share: a colour (its alpha is what fades change) and whether
// the graphic takes part in pointer hit testing.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

class Graphic : public Component {
public:
    static void Reflect(TypeBuilder<Graphic>& type);

    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void alpha(float value) { color.a = value; }
};

}  // namespace engine

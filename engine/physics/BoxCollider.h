#pragma once

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

class BoxCollider : public Collider {
public:
    static void Reflect(TypeBuilder<BoxCollider>& type);

    glm::vec3 size() const { return size_; }
    void size(const glm::vec3& value);

    ColliderShape shape() const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine

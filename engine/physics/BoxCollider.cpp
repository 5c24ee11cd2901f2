#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::size(const glm::vec3& value) {
    size_ = value;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center();
    s.size = size_;
    return s;
}

}  // namespace engine

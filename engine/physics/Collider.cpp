#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    Detach();
}

void Collider::center(const glm::vec3& value) {
    center_ = value;
    ShapeChanged();
}

void Collider::isTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponent<Rigidbody>();
}

void Collider::OnEnable() {
    physics_.Attach(*this);
}

void Collider::OnDisable() {
    Detach();
}

void Collider::OnDestroy() {
    Detach();
}

void Collider::ShapeChanged() {
    if (physics_) {
        physics_->MarkDirty(gameObject());
    }
}

void Collider::Detach() {
    physics_.Detach(*this);
}

}  // namespace engine

#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    Detach();
}

void Rigidbody::mass(float value) {
    mass_ = std::max(value, 1e-7f);
    Changed();
}

void Rigidbody::isKinematic(bool value) {
    if (isKinematic_ != value) {
        isKinematic_ = value;
        Changed();
    }
}

void Rigidbody::useGravity(bool value) {
    if (useGravity_ != value) {
        useGravity_ = value;
        Changed();
    }
}

void Rigidbody::drag(float value) {
    drag_ = std::max(value, 0.0f);
    Changed();
}

void Rigidbody::angularDrag(float value) {
    angularDrag_ = std::max(value, 0.0f);
    Changed();
}

void Rigidbody::constraints(std::uint32_t value) {
    constraints_ = value;
    Changed();
}

glm::vec3 Rigidbody::velocity() const {
    return physics_ ? physics_->Velocity(*this) : velocity_;
}

void Rigidbody::velocity(const glm::vec3& value) {
    velocity_ = value;
    if (physics_) {
        physics_->SetVelocity(*this, value);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return physics_ ? physics_->AngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::angularVelocity(const glm::vec3& value) {
    angularVelocity_ = value;
    if (physics_) {
        physics_->SetAngularVelocity(*this, value);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force * mass_;
            break;
        case ForceMode::Impulse:
            velocity(velocity() + force / mass_);
            break;
        case ForceMode::VelocityChange:
            velocity(velocity() + force);
            break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        pendingTorque_ += torque;
        return;
    }
    if (physics_) {
        physics_->ApplyTorqueImpulse(*this, torque);
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    transform().position(position);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    transform().rotation(rotation);
}

glm::vec3 Rigidbody::position() const {
    return transform().position();
}

glm::quat Rigidbody::rotation() const {
    return transform().rotation();
}

bool Rigidbody::IsSleeping() const {
    return physics_ && physics_->IsSleeping(*this);
}

void Rigidbody::WakeUp() {
    if (physics_) {
        physics_->SetSleeping(*this, false);
    }
}

void Rigidbody::Sleep() {
    if (physics_) {
        physics_->SetSleeping(*this, true);
    }
}

void Rigidbody::OnEnable() {
    physics_.Attach(*this);
}

void Rigidbody::OnDisable() {
    Detach();
}

void Rigidbody::OnDestroy() {
    Detach();
}

void Rigidbody::Changed() {
    if (physics_) {
        physics_->MarkDirty(gameObject());
    }
}

void Rigidbody::Detach() {
    physics_.Detach(*this);
}

}  // namespace engine

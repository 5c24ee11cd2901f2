#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using bullet::ToBt;
using bullet::ToGlm;

constexpr float kMinExtent = 1e-4f;
constexpr float kFriction = 0.6f;

int LayerOf(const GameObject& object) {
    const int layer = object.layer();
    return layer >= 0 && layer < PhysicsSettings::kMaxLayers ? layer : 0;
}

glm::vec3 AbsScale(const GameObject& object) {
    return glm::abs(object.transform().lossyScale());
}

// Per-second drag as Bullet's per-second damping fraction.
btScalar Damping(float drag) {
    return 1.0f - std::exp(-drag);
}

btVector3 Factor(std::uint32_t constraints, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return {(constraints & x) ? 0.0f : 1.0f, (constraints & y) ? 0.0f : 1.0f,
            (constraints & z) ? 0.0f : 1.0f};
}

// Calls make(std::type_identity<T>{}, arguments...) with the Bullet shape type of `s` at `scale`
// and its constructor's arguments, so that a new shape and one made again in place agree.
template <class Make>
decltype(auto) WithShape(const ColliderShape& s, const glm::vec3& scale, Make&& make) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const glm::vec3 half = glm::max(glm::abs(s.size) * scale * 0.5f, glm::vec3(kMinExtent));
            return make(std::type_identity<btBoxShape>{}, ToBt(half));
        }
        case ColliderShape::Kind::Sphere: {
            const float r = std::abs(s.radius) * std::max({scale.x, scale.y, scale.z});
            return make(std::type_identity<btSphereShape>{}, btScalar(std::max(r, kMinExtent)));
        }
        case ColliderShape::Kind::Capsule:
            break;
    }
    const int axis = std::clamp(s.direction, 0, 2);
    const float along = scale[axis];
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const btScalar r = std::max(std::abs(s.radius) * across, kMinExtent);
    const btScalar h = std::max(std::abs(s.height) * along - 2.0f * r, 0.0f);
    if (axis == 0) {
        return make(std::type_identity<btCapsuleShapeX>{}, r, h);
    }
    if (axis == 2) {
        return make(std::type_identity<btCapsuleShapeZ>{}, r, h);
    }
    return make(std::type_identity<btCapsuleShape>{}, r, h);
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const glm::vec3& scale) {
    return WithShape(s, scale, []<class T>(std::type_identity<T>, auto... args) {
        return std::unique_ptr<btCollisionShape>(std::make_unique<T>(args...));
    });
}

// Makes `shape`, built from `s` at another scale, again at `scale` in its own storage: exactly
// the shape a rebuild would make, without an allocation.
void RemakeShape(btCollisionShape& shape, const ColliderShape& s, const glm::vec3& scale) {
    WithShape(s, scale, [&shape]<class T>(std::type_identity<T>, auto... args) {
        assert(typeid(shape) == typeid(T));
        T& old = static_cast<T&>(shape);
        std::destroy_at(&old);
        std::construct_at(&old, args...);
    });
}

}  // namespace

PhysicsBody::PhysicsBody(GameObject& object) : object_(&object), key_(object.id().key()) {}

PhysicsBody::~PhysicsBody() {
    Release();
}

void PhysicsBody::Add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
        colliders_.push_back(&collider);
    }
    dirty = true;
}

void PhysicsBody::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    dirty = true;
}

void PhysicsBody::ReadPose(glm::vec3& position, glm::quat& rotation) const {
    const Transform& t = object_->transform();
    position = t.position();
    rotation = t.rotation();
}

void PhysicsBody::Build(btDiscreteDynamicsWorld& world, const PhysicsSettings& settings) {
    SaveMotion();
    Release();
    dirty = false;
    world_ = &world;
    layer_ = LayerOf(*object_);
    scale_ = AbsScale(*object_);
    ReadPose(position_, rotation_);

    std::vector<btTransform>& locals = locals_;
    locals.clear();
    trigger_ = !colliders_.empty();
    for (Collider* c : colliders_) {
        const ColliderShape s = c->shape();
        shapes_.push_back(MakeShape(s, scale_));
        locals.emplace_back(btQuaternion::getIdentity(), ToBt(s.center * scale_));
        built_.emplace_back(c);
        trigger_ = trigger_ && c->isTrigger();
    }
    btCollisionShape* shape = nullptr;
    compound_ = shapes_.size() > 1 || (shapes_.size() == 1 && !locals[0].getOrigin().isZero());
    if (shapes_.empty()) {
        emptyShape_ = std::make_unique<btEmptyShape>();
        shape = emptyShape_.get();
    } else if (!compound_) {
        shape = shapes_[0].get();
    } else {
        compoundShape_ = std::make_unique<btCompoundShape>(true, static_cast<int>(shapes_.size()));
        for (std::size_t i = 0; i < shapes_.size(); ++i) {
            compoundShape_->addChildShape(locals[i], shapes_[i].get());
        }
        shape = compoundShape_.get();
    }

    const btTransform start = ToBt(position_, rotation_);
    if (rigidbody_) {
        const Rigidbody& rb = *rigidbody_;
        kind_ = rb.isKinematic() ? Kind::Kinematic : Kind::Dynamic;
        const btScalar mass = kind_ == Kind::Dynamic ? rb.mass() : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (mass > 0 && hasShape()) {
            shape->calculateLocalInertia(mass, inertia);
        }
        motion_ = std::make_unique<btDefaultMotionState>(start);
        btRigidBody::btRigidBodyConstructionInfo info(mass, motion_.get(), shape, inertia);
        info.m_friction = kFriction;
        info.m_linearDamping = Damping(rb.drag());
        info.m_angularDamping = Damping(rb.angularDrag());
        auto body = std::make_unique<btRigidBody>(info);
        if (kind_ == Kind::Kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            const std::uint32_t c = rb.constraints();
            const btVector3 linear =
                Factor(c, kFreezePositionX, kFreezePositionY, kFreezePositionZ);
            const btVector3 angular =
                Factor(c, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
            // The factors scale impulses only; a frozen axis also loses the motion it had.
            body->setLinearFactor(linear);
            body->setAngularFactor(angular);
            body->setLinearVelocity(ToBt(rb.velocity_) * linear);
            body->setAngularVelocity(ToBt(rb.angularVelocity_) * angular);
            if (!rb.useGravity()) {
                body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            }
        }
        object_bt_ = std::move(body);
    } else {
        kind_ = Kind::Static;
        object_bt_ = std::make_unique<btCollisionObject>();
        object_bt_->setCollisionShape(shape);
        object_bt_->setWorldTransform(start);
        object_bt_->setFriction(kFriction);
    }
    if (trigger_) {
        object_bt_->setCollisionFlags(object_bt_->getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    object_bt_->setUserPointer(this);

    const int group = static_cast<int>(1u << layer_);
    const int mask = hasShape() ? static_cast<int>(settings.CollisionMask(layer_)) : 0;
    if (btRigidBody* body = rigid()) {
        world.addRigidBody(body, group, mask);
        if (kind_ == Kind::Dynamic && !rigidbody_->useGravity()) {
            body->setGravity(btVector3(0, 0, 0));
        }
    } else {
        world.addCollisionObject(object_bt_.get(), group, mask);
    }
}

void PhysicsBody::SaveMotion() {
    if (!rigidbody_ || !built()) {
        return;
    }
    if (kind_ == Kind::Dynamic) {
        rigidbody_->velocity_ = ToGlm(rigid()->getLinearVelocity());
        rigidbody_->angularVelocity_ = ToGlm(rigid()->getAngularVelocity());
    } else if (kind_ == Kind::Kinematic) {
        // A kinematic body made dynamic starts at rest, as it was last told.
        rigidbody_->velocity_ = glm::vec3(0.0f);
        rigidbody_->angularVelocity_ = glm::vec3(0.0f);
    }
}

void PhysicsBody::Release() {
    if (!object_bt_) {
        return;
    }
    if (btRigidBody* body = rigid()) {
        world_->removeRigidBody(body);
    } else {
        world_->removeCollisionObject(object_bt_.get());
    }
    object_bt_.reset();
    motion_.reset();
    compoundShape_.reset();
    shapes_.clear();
    emptyShape_.reset();
    built_.clear();
    world_ = nullptr;
}

bool PhysicsBody::NeedsRebuild() const {
    return LayerOf(*object_) != layer_;
}

bool PhysicsBody::ScaleChanged() const {
    const glm::vec3 d = glm::abs(AbsScale(*object_) - scale_);
    return std::max({d.x, d.y, d.z}) > 1e-6f * std::max({scale_.x, scale_.y, scale_.z, 1.0f});
}

bool PhysicsBody::Rescale() {
    const glm::vec3 scale = AbsScale(*object_);
    // A dynamic body's inertia follows its shapes, and a single shape that moves on or off the
    // origin changes between plain and compound: both are built anew.
    if (kind_ == Kind::Dynamic || shapes_.empty() ||
        compound_ != (shapes_.size() > 1 || built_[0]->center() * scale != glm::vec3(0.0f))) {
        return false;
    }
    scale_ = scale;
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        const ColliderShape s = built_[i]->shape();
        RemakeShape(*shapes_[i], s, scale_);
        locals_[i].setOrigin(ToBt(s.center * scale_));
        if (compound_) {
            compoundShape_->updateChildTransform(static_cast<int>(i), locals_[i],
                                                 i + 1 == shapes_.size());
        }
    }
    world_->updateSingleAabb(object_bt_.get());
    return true;
}

void PhysicsBody::PushPose() {
    glm::vec3 p;
    glm::quat q;
    ReadPose(p, q);
    if (p == position_ && q == rotation_) {
        return;
    }
    position_ = p;
    rotation_ = q;
    const btTransform t = ToBt(p, q);
    object_bt_->setWorldTransform(t);
    if (kind_ != Kind::Static) {
        motion_->setWorldTransform(t);
    }
    if (kind_ == Kind::Dynamic) {
        // Placed by code: no sweep from the old pose.
        rigid()->setInterpolationWorldTransform(t);
        rigid()->activate(true);
    }
    world_->updateSingleAabb(object_bt_.get());
}

void PhysicsBody::ApplyPendingForces() {
    if (!rigidbody_) {
        return;
    }
    Rigidbody& rb = *rigidbody_;
    if (kind_ == Kind::Dynamic &&
        (rb.pendingForce_ != glm::vec3(0.0f) || rb.pendingTorque_ != glm::vec3(0.0f))) {
        rigid()->applyCentralForce(ToBt(rb.pendingForce_));
        rigid()->applyTorque(ToBt(rb.pendingTorque_));
        rigid()->activate(true);
    }
    rb.pendingForce_ = glm::vec3(0.0f);
    rb.pendingTorque_ = glm::vec3(0.0f);
    preStepVelocity = kind_ == Kind::Dynamic ? ToGlm(rigid()->getLinearVelocity()) : glm::vec3(0);
}

void PhysicsBody::PullPose() {
    if (kind_ != Kind::Dynamic || !rigid()->isActive()) {
        return;
    }
    const btTransform& t = rigid()->getWorldTransform();
    Transform& tr = object_->transform();
    tr.position(ToGlm(t.getOrigin()));
    tr.rotation(ToGlm(t.getRotation()));
    ReadPose(position_, rotation_);  // as the Transform stores it, so only code moves count
}

glm::vec3 PhysicsBody::contactVelocity() const {
    switch (kind_) {
        case Kind::Dynamic:
            return preStepVelocity;
        case Kind::Kinematic:
            return ToGlm(rigid()->getLinearVelocity());
        case Kind::Static:
            break;
    }
    return glm::vec3(0.0f);
}

Ref<Collider> PhysicsBody::ColliderAt(int childIndex) const {
    if (built_.empty()) {
        return {};
    }
    if (!compound_ || childIndex < 0 || childIndex >= static_cast<int>(built_.size())) {
        return built_.front();
    }
    return built_[static_cast<std::size_t>(childIndex)];
}

}  // namespace engine

#pragma once
// The Bullet side of one object: its collision object (a rigid body when the object has a
// Rigidbody), the shapes of its enabled colliders and the pose last exchanged with its Transform.
// Internal: include from .cpp files only.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class PhysicsSettings;
class Rigidbody;

class PhysicsBody {
public:
    enum class Kind { Static, Kinematic, Dynamic };

    explicit PhysicsBody(GameObject& object);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Membership. Removing never touches the object, which may be on its way out.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void rigidbody(Rigidbody* body) { rigidbody_ = body; }
    Rigidbody* rigidbody() const { return rigidbody_; }
    bool empty() const { return !rigidbody_ && colliders_.empty(); }

    // Rebuilds the Bullet objects from the components and puts them into the world.
    void Build(btDiscreteDynamicsWorld& world, const PhysicsSettings& settings);
    // Takes the Bullet objects out of the world; a dynamic body's motion goes back to its
    // Rigidbody. Touches the object only through a registered Rigidbody.
    void Release();
    // True when the object's layer no longer matches what was built.
    bool NeedsRebuild() const;
    // True when the object's scale no longer matches what was built.
    bool ScaleChanged() const;
    // The shapes take the object's new scale in place, keeping the Bullet objects and their
    // contacts; false when the body has to be rebuilt instead.
    bool Rescale();
    // Before a step or query: the Transform's pose goes to the Bullet side when code moved it.
    void PushPose();
    void ApplyPendingForces();
    // After a step: a dynamic body's pose goes to its Transform.
    void PullPose();
    // Motion read back into the Rigidbody (when it leaves or the body is rebuilt).
    void SaveMotion();
    glm::vec3 contactVelocity() const;

    Kind kind() const { return kind_; }
    bool built() const { return static_cast<bool>(object_bt_); }
    bool isTrigger() const { return trigger_; }
    bool hasShape() const { return !shapes_.empty(); }
    int layer() const { return layer_; }
    GameObject& object() const { return *object_; }
    std::uint64_t key() const { return key_; }
    btCollisionObject* collisionObject() const { return object_bt_.get(); }
    btRigidBody* rigid() const { return btRigidBody::upcast(object_bt_.get()); }
    // The collider of a child shape index as Bullet reports it (-1 or out of range: the first).
    Ref<Collider> ColliderAt(int childIndex) const;

    static PhysicsBody* Of(const btCollisionObject* object) {
        return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
    }

    bool dirty = true;
    glm::vec3 preStepVelocity{0.0f};

private:
    void ReadPose(glm::vec3& position, glm::quat& rotation) const;

    GameObject* object_;  // alive while any component is registered
    std::uint64_t key_;
    Rigidbody* rigidbody_ = nullptr;
    std::vector<Collider*> colliders_;
    btDiscreteDynamicsWorld* world_ = nullptr;  // set while built

    Kind kind_ = Kind::Static;
    bool trigger_ = false;
    bool compound_ = false;
    int layer_ = 0;
    glm::vec3 scale_{1.0f};
    glm::vec3 position_{0.0f};  // the pose last exchanged with the Transform
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btCompoundShape> compoundShape_;
    std::unique_ptr<btEmptyShape> emptyShape_;
    std::unique_ptr<btDefaultMotionState> motion_;
    std::unique_ptr<btCollisionObject> object_bt_;
    std::vector<Ref<Collider>> built_;  // colliders in the order of the child shapes
    std::vector<btTransform> locals_;   // the child shapes' offsets, kept for their storage
};

}  // namespace engine

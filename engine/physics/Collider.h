#pragma once
// Collider: a shape on an object that takes part in contacts and queries while it is enabled and
// its object active. Without a Rigidbody on the same object it is static: its Transform places it.
// The object's lossy scale scales the shape.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsAttachment.h"

namespace engine {

class PhysicsWorld;
template <class T>
class TypeBuilder;
class Rigidbody;

// What the physics world builds a collider from, in the object's unscaled local space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full extents
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule: end to end, caps included
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
};

class Collider : public Component {
public:
    ~Collider() override;
    static void Reflect(TypeBuilder<Collider>& type);

    glm::vec3 center() const { return center_; }
    void center(const glm::vec3& value);
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value);

    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Call after a change of the shape so the world rebuilds it before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void Detach();

    glm::vec3 center_{0.0f};
    bool isTrigger_ = false;
    PhysicsAttachment physics_;
};

}  // namespace engine

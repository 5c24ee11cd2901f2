#pragma once
// A component's place in its world's physics (a collider or a rigid body): taken when the
// component is enabled, given up when it is disabled or destroyed. The link is cleared before
// the removal, so nothing that the removal reaches finds a half-removed component registered.

namespace engine {

class PhysicsWorld;

class PhysicsAttachment {
public:
    // C is Collider or Rigidbody.
    template <class C>
    void Attach(C& component);
    template <class C>
    void Detach(C& component);

    explicit operator bool() const { return physics_ != nullptr; }
    PhysicsWorld* operator->() const { return physics_; }

private:
    PhysicsWorld* physics_ = nullptr;  // the world outlives its objects
};

}  // namespace engine

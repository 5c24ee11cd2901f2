#pragma once
// PhysicsWorld: the rigid-body simulation of a World (obtain with world.System<PhysicsWorld>()).
//
// Each fixed step (after every FixedUpdate):
//   1. bodies whose colliders or settings changed are rebuilt; kinematic bodies and static
//      colliders take their Transform's pose; dynamic bodies whose Transform was moved by code
//      are placed there
//   2. one simulation step of dt
//   3. dynamic bodies write their pose to their Transform
//   4. OnCollisionEnter goes to every component of both objects of each pair that started
//      touching in this step (collected first, then delivered; destroyed objects are skipped)
// A pair reports again only after it has been apart for a step. Pairs of which neither body is
// dynamic, pairs whose layers do not collide and pairs with a trigger report nothing.

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class GameObject;
class PhysicsSettings;
class Rigidbody;

class PhysicsWorld : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;

    glm::vec3 gravity() const;
    void gravity(const glm::vec3& value);
    // Layer collision matrix and gravity; defaults to PhysicsSettings::Active().
    const PhysicsSettings& settings() const;
    void settings(const PhysicsSettings& value);

    // Queries see every change made so far (they bring the simulation up to date first).
    // The nearest hit within maxDistance on a layer of mask.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 LayerMask mask = LayerMask::kDefaultRaycastLayers);
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       LayerMask mask = LayerMask::kDefaultRaycastLayers);
    // The colliders that touch the capsule around the segment p0-p1, each once.
    std::vector<Ref<Collider>> OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1,
                                              float radius,
                                              LayerMask mask = LayerMask::kEverything);
    // The same into `found` (cleared first), whose storage a caller keeps across frames.
    void OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                        std::vector<Ref<Collider>>& found, LayerMask mask = LayerMask::kEverything);
    std::vector<Ref<Collider>> OverlapSphere(const glm::vec3& center, float radius,
                                             LayerMask mask = LayerMask::kEverything);

    // Objects with at least one simulated collider or body.
    std::size_t bodyCount() const;

    static constexpr float kInfinity = 1e30f;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class PhysicsAttachment;  // adds and removes colliders and bodies
    struct Impl;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void MarkDirty(GameObject& object);

    glm::vec3 Velocity(const Rigidbody& body) const;
    void SetVelocity(const Rigidbody& body, const glm::vec3& value);
    glm::vec3 AngularVelocity(const Rigidbody& body) const;
    void SetAngularVelocity(const Rigidbody& body, const glm::vec3& value);
    void ApplyTorqueImpulse(const Rigidbody& body, const glm::vec3& torque);
    bool IsSleeping(const Rigidbody& body) const;
    void SetSleeping(const Rigidbody& body, bool asleep);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

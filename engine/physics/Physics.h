#pragma once
// Queries against the physics of the current world (World::Current()).

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = PhysicsWorld::kInfinity;

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::kDefaultRaycastLayers);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Ref<Collider>> OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1,
                                                     float radius,
                                                     LayerMask mask = LayerMask::kEverything);
    static void OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                               std::vector<Ref<Collider>>& found,
                               LayerMask mask = LayerMask::kEverything);
    static std::vector<Ref<Collider>> OverlapSphere(const glm::vec3& center, float radius,
                                                    LayerMask mask = LayerMask::kEverything);

    static glm::vec3 gravity();
    static void gravity(const glm::vec3& value);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace engine

#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {
namespace {

PhysicsWorld& Current() {
    return World::Current().System<PhysicsWorld>();
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    return Current().Raycast(ray, hit, maxDistance, mask);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, LayerMask mask) {
    return Current().Raycast(Ray(origin, direction), hit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    return Current().RaycastAll(ray, maxDistance, mask);
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1,
                                                   float radius, LayerMask mask) {
    return Current().OverlapCapsule(p0, p1, radius, mask);
}

void Physics::OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                             std::vector<Ref<Collider>>& found, LayerMask mask) {
    Current().OverlapCapsule(p0, p1, radius, found, mask);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const glm::vec3& center, float radius,
                                                  LayerMask mask) {
    return Current().OverlapSphere(center, radius, mask);
}

glm::vec3 Physics::gravity() {
    return Current().gravity();
}

void Physics::gravity(const glm::vec3& value) {
    Current().gravity(value);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsSettings settings = Current().settings();
    settings.IgnoreLayerCollision(a, b, ignore);
    Current().settings(settings);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return !Current().settings().Collides(a, b);
}

}  // namespace engine

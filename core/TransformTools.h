#pragma once
// Small transform operations the panels and game code share.

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

class TransformTools {
public:
    // A physics ray from origin's world position; an empty record when nothing is hit.
    static engine::RaycastHit RaycastHit(const engine::Transform& origin,
                                         const glm::vec3& direction, float distance, int layerMask);
    // Copies target's world position and Euler angles.
    static void PosAndRot(engine::Transform& transform, const engine::Transform& target);
    // Add value to one component of the local position.
    static void X(engine::Transform& tr, float value);
    static void Y(engine::Transform& tr, float value);
    static void Z(engine::Transform& tr, float value);
    static void SetActive(engine::Component& component, bool isActive);
};

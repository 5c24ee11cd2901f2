#pragma once
// Keeping points inside a box.

#include <glm/vec3.hpp>

#include "Scripts/Utilities/AABBCC.h"

namespace engine {
class Transform;
}

class GeometryTools {
public:
    // The point's world position with at most one coordinate moved epsilon inside the box, the
    // first that is out in this order: x below, x above, z below, z above.
    static glm::vec3 InsideXZ(const engine::Transform& point, const AABBCC& aabbcc, float epsilon);
    static glm::vec3 InsideXZ(glm::vec3 position, const AABBCC& aabbcc, float epsilon);
    // The point's world position with z clamped into the box.
    static glm::vec3 InsideZ(const engine::Transform& point, const AABBCC& aabbcc);
};

#include "Scripts/Utilities/GeometryTools.h"

#include <algorithm>

#include "engine/core/Transform.h"

glm::vec3 GeometryTools::InsideXZ(const engine::Transform& point, const AABBCC& aabbcc,
                                  float epsilon) {
    return InsideXZ(point.position(), aabbcc, epsilon);
}

glm::vec3 GeometryTools::InsideXZ(glm::vec3 p, const AABBCC& box, float epsilon) {
    if (p.x < box.minX) {
        p.x = box.minX + epsilon;
    } else if (p.x > box.maxX) {
        p.x = box.maxX - epsilon;
    } else if (p.z < box.minZ) {
        p.z = box.minZ + epsilon;
    } else if (p.z > box.maxZ) {
        p.z = box.maxZ - epsilon;
    }
    return p;
}

glm::vec3 GeometryTools::InsideZ(const engine::Transform& point, const AABBCC& aabbcc) {
    glm::vec3 p = point.position();
    p.z = std::clamp(p.z, aabbcc.minZ, aabbcc.maxZ);
    return p;
}

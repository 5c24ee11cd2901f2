#pragma once
// A half-line in world space: what a camera casts through a screen point and physics tests.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from), direction(towards) {
        if (glm::dot(direction, direction) > 0.0f) {
            direction = glm::normalize(direction);
        }
    }

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

}  // namespace engine

#pragma once
// Frustum: the six planes of a view-projection matrix, for skipping what the camera cannot see
// before any of its vertices reach the GPU.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Frustum {
public:
    Frustum() = default;  // lets everything through
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes.
    bool Intersects(const glm::vec3& center, float radius) const;

private:
    std::array<glm::vec4, 6> planes_{};  // inside: dot(xyz, p) + w >= 0, xyz of unit length
};

}  // namespace engine

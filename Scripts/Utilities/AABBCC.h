#pragma once
// An axis-aligned box given by its extremes.

#include <span>
#include <string>

#include <glm/vec3.hpp>

struct AABBCC {
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;

    AABBCC() = default;
    // The extremes over the points; all 0 for none.
    explicit AABBCC(std::span<const glm::vec3> vertices);

    // "([minX, maxX], [minY, maxY], [minZ, maxZ])", each number in its shortest form.
    std::string ToString() const;
};

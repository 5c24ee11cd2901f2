#include "Scripts/Utilities/AABBCC.h"

#include <algorithm>
#include <charconv>

#include "engine/system/NumberChars.h"

namespace {

std::string Number(float value) {
    char text[32];
    const auto end = engine::ToChars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

AABBCC::AABBCC(std::span<const glm::vec3> vertices) {
    if (vertices.empty()) {
        return;
    }
    minX = maxX = vertices[0].x;
    minY = maxY = vertices[0].y;
    minZ = maxZ = vertices[0].z;
    for (const glm::vec3& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
    }
}

std::string AABBCC::ToString() const {
    return "([" + Number(minX) + ", " + Number(maxX) + "], [" + Number(minY) + ", " + Number(maxY) +
           "], [" + Number(minZ) + ", " + Number(maxZ) + "])";
}

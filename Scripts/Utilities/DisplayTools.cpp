#include "Scripts/Utilities/DisplayTools.h"

#include "engine/graphics/DebugLines.h"

void DisplayTools::DrawSphere(const glm::vec3& position, const glm::vec4& color) {
    engine::DebugLines::WireSphere(position, 0.05f, color);
}

void DisplayTools::DisplayPolygon(std::span<const glm::vec3> vertices, const glm::vec4& color) {
    if (!engine::DebugLines::enabled()) {
        return;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        engine::DebugLines::WireSphere(vertices[i], 0.01f, color);
        engine::DebugLines::Line(vertices[i], vertices[(i + 1) % vertices.size()], color);
    }
}

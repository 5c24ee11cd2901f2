#pragma once
// Debug-view shapes: small spheres and closed polygons, drawn as debug lines.

#include <span>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class DisplayTools {
public:
    // A sphere of radius 0.05.
    static void DrawSphere(const glm::vec3& position, const glm::vec4& color);
    // A sphere of radius 0.01 at each vertex and lines joining them in order, the last back to
    // the first.
    static void DisplayPolygon(std::span<const glm::vec3> vertices, const glm::vec4& color);
    // Draws nothing.
    static void Draw(const glm::vec3&, std::string_view) {}
};

#pragma once
// The description a procedural mesh is built from (see Primitives.h).

#include <algorithm>

#include <glm/vec3.hpp>

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Cone, Capsule, Torus, Plane, Disc, Ring };

struct PrimitiveShape {
    PrimitiveType type = PrimitiveType::Box;
    glm::vec3 size{1.0f};     // box edges; plane uses x and z
    float radius = 0.5f;      // sphere, cylinder, cone, capsule, disc; torus: ring radius
    float height = 1.0f;      // cylinder, cone, capsule (end to end)
    float tube = 0.2f;        // torus: radius of the tube
    float inner = 0.25f;      // ring
    float outer = 0.5f;       // ring
    float startAngle = 0.0f;  // disc, ring
    float endAngle = 360.0f;  // disc, ring
    int segments = 24;        // around the axis
    int rings = 12;           // sphere, capsule: latitude bands; torus: sides of the tube
    int subdivisions = 1;     // plane: cells per side
    glm::vec3 center{0.0f};
};

// The counts a shape is built with: what it asks for, raised to the least that makes a surface.
// Segments around the axis (at least 3), or along a disc's or a ring's arc (at least 1).
inline int BuiltSegments(const PrimitiveShape& s) {
    const bool arc = s.type == PrimitiveType::Disc || s.type == PrimitiveType::Ring;
    return std::max(arc ? 1 : 3, s.segments);
}
// Latitude bands of a sphere or a capsule (at least 2, half of them in each half), or the sides
// of a torus's tube (at least 3).
inline int BuiltRings(const PrimitiveShape& s) {
    return std::max(s.type == PrimitiveType::Torus ? 3 : 2, s.rings);
}

}  // namespace engine

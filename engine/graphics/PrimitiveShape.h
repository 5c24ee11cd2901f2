#pragma once
// The description a procedural mesh is built from (see Primitives.h).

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

}  // namespace engine

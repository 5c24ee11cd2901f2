#pragma once
// Procedural meshes. Every primitive is centred on its origin (moved by PrimitiveShape::center);
// round ones stand on the y axis; plane, disc and ring lie in the xz plane facing +y.
// Angles are degrees around +y, from +x towards +z.
//
// The same shape with other sizes but the same counts (segments, rings, subdivisions, angles
// aside) has the same vertices in the same order: that is how blend shapes are made from a
// second parameter set.

#include <memory>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/PrimitiveShape.h"

namespace engine {

std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name);  // "box", "ring", ...
std::string_view PrimitiveTypeName(PrimitiveType type);

std::shared_ptr<Mesh> BuildPrimitive(const PrimitiveShape& shape);

// Shorthands with the usual parameters.
class Primitives {
public:
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 12);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f,
                                          int segments = 24);
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f,
                                         int segments = 24, int rings = 12);
    static std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tube = 0.2f, int segments = 24,
                                       int sides = 12);
    static std::shared_ptr<Mesh> Plane(const glm::vec2& size = glm::vec2(1.0f),
                                       int subdivisions = 1);
    static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 24,
                                      float startAngle = 0.0f, float endAngle = 360.0f);
    static std::shared_ptr<Mesh> Ring(float inner = 0.25f, float outer = 0.5f, int segments = 24,
                                      float startAngle = 0.0f, float endAngle = 360.0f);
};

}  // namespace engine

#include "engine/graphics/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/graphics/MeshBuilder.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 9> kNames = {
    "box", "sphere", "cylinder", "cone", "capsule", "torus", "plane", "disc", "ring"};

glm::vec3 Around(float radians) {
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

void BuildBox(MeshBuilder& b, const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            n[axis] = sign;
            u[(axis + 1) % 3] = 1.0f;
            v[(axis + 2) % 3] = 1.0f;
            const glm::vec3 c = n * h;
            const glm::vec3 du = u * h, dv = v * h;
            const auto i0 = b.AddVertex(c - du - dv, n, {0, 0});
            const auto i1 = b.AddVertex(c + du - dv, n, {1, 0});
            const auto i2 = b.AddVertex(c + du + dv, n, {1, 1});
            const auto i3 = b.AddVertex(c - du + dv, n, {0, 1});
            b.AddQuad(i0, i1, i2, i3);
        }
    }
}

// Rows of a surface of revolution joined into quads; the first and last rows may be poles.
void JoinRows(MeshBuilder& b, std::uint32_t first, int rows, int segments, bool topPole,
              bool bottomPole) {
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = first + r * stride + s;
            const std::uint32_t c = a + stride + 1;
            if (r == 0 && topPole) {
                b.AddTriangle(a, c, a + stride);
            } else if (r + 2 == rows && bottomPole) {
                b.AddTriangle(a, a + 1, c);
            } else {
                b.AddQuad(a, a + 1, c, a + stride);
            }
        }
    }
}

// A sphere split at its equator, the halves moved apart by halfGap (a capsule; 0: a sphere).
void BuildRoundBody(MeshBuilder& b, float radius, float halfGap, int segments, int rings) {
    const int half = std::max(1, rings / 2);
    const std::uint32_t first = b.vertexCount();
    const int totalRows = halfGap > 0.0f ? 2 * half + 2 : 2 * half + 1;
    int rows = 0;
    for (int hemi = 0; hemi < 2; ++hemi) {
        const float yOffset = hemi == 0 ? halfGap : -halfGap;
        for (int i = 0; i <= half; ++i) {
            if (hemi == 1 && i == 0 && halfGap <= 0.0f) {
                continue;  // a sphere shares its equator row
            }
            const float phi = glm::half_pi<float>() * (static_cast<float>(hemi * half + i) / half);
            for (int s = 0; s <= segments; ++s) {
                const float theta = glm::two_pi<float>() * static_cast<float>(s) / segments;
                const glm::vec3 n = Around(theta) * std::sin(phi) + glm::vec3(0, std::cos(phi), 0);
                const float v = 1.0f - static_cast<float>(rows) / (totalRows - 1);
                b.AddVertex(n * radius + glm::vec3(0, yOffset, 0), n,
                            {static_cast<float>(s) / segments, v});
            }
            ++rows;
        }
    }
    JoinRows(b, first, rows, segments, true, true);
}

void BuildCap(MeshBuilder& b, float radius, float y, float normalY, int segments) {
    const glm::vec3 n(0, normalY, 0);
    const auto center = b.AddVertex({0, y, 0}, n, {0.5f, 0.5f});
    const std::uint32_t first = b.vertexCount();
    for (int s = 0; s <= segments; ++s) {
        const glm::vec3 dir = Around(glm::two_pi<float>() * static_cast<float>(s) / segments);
        b.AddVertex(dir * radius + glm::vec3(0, y, 0), n,
                    {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f});
    }
    for (int s = 0; s < segments; ++s) {
        b.AddTriangle(center, first + s, first + s + 1);
    }
}

void BuildCylinder(MeshBuilder& b, float radius, float height, int segments) {
    const float h = height * 0.5f;
    const std::uint32_t first = b.vertexCount();
    for (int row = 0; row < 2; ++row) {
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const glm::vec3 n = Around(glm::two_pi<float>() * u);
            b.AddVertex(n * radius + glm::vec3(0, row == 0 ? h : -h, 0), n,
                        {u, row == 0 ? 1.0f : 0.0f});
        }
    }
    JoinRows(b, first, 2, segments, false, false);
    BuildCap(b, radius, h, 1.0f, segments);
    BuildCap(b, radius, -h, -1.0f, segments);
}

void BuildCone(MeshBuilder& b, float radius, float height, int segments) {
    const float h = height * 0.5f;
    const std::uint32_t apex = b.vertexCount();
    for (int s = 0; s < segments; ++s) {
        const float u = (static_cast<float>(s) + 0.5f) / segments;
        const glm::vec3 d = Around(glm::two_pi<float>() * u);
        b.AddVertex({0, h, 0}, glm::normalize(d * height + glm::vec3(0, radius, 0)), {u, 1});
    }
    const std::uint32_t rim = b.vertexCount();
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / segments;
        const glm::vec3 d = Around(glm::two_pi<float>() * u);
        b.AddVertex(d * radius + glm::vec3(0, -h, 0),
                    glm::normalize(d * height + glm::vec3(0, radius, 0)), {u, 0});
    }
    for (int s = 0; s < segments; ++s) {
        b.AddTriangle(apex + s, rim + s, rim + s + 1);
    }
    BuildCap(b, radius, -h, -1.0f, segments);
}

void BuildTorus(MeshBuilder& b, float radius, float tube, int segments, int sides) {
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / segments;
        const glm::vec3 d = Around(glm::two_pi<float>() * u);
        for (int k = 0; k <= sides; ++k) {
            const float v = static_cast<float>(k) / sides;
            const float phi = glm::two_pi<float>() * v;
            const glm::vec3 n = d * std::cos(phi) + glm::vec3(0, std::sin(phi), 0);
            b.AddVertex(d * radius + n * tube, n, {u, v});
        }
    }
    // Rows here run along the tube; JoinRows' layout fits with sides as the segment count.
    JoinRows(b, 0, segments + 1, sides, false, false);
}

void BuildPlane(MeshBuilder& b, const glm::vec3& size, int cells) {
    const glm::vec3 n(0, 1, 0);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const glm::vec2 uv(static_cast<float>(x) / cells, static_cast<float>(z) / cells);
            b.AddVertex({(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.z}, n, uv);
        }
    }
    JoinRows(b, 0, cells + 1, cells, false, false);
}

void BuildDisc(MeshBuilder& b, float radius, int segments, float start, float end) {
    const glm::vec3 n(0, 1, 0);
    const auto center = b.AddVertex({0, 0, 0}, n, {0.5f, 0.5f});
    const std::uint32_t first = b.vertexCount();
    for (int s = 0; s <= segments; ++s) {
        const float a = glm::radians(start + (end - start) * static_cast<float>(s) / segments);
        const glm::vec3 d = Around(a);
        b.AddVertex(d * radius, n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
    }
    for (int s = 0; s < segments; ++s) {
        b.AddTriangle(center, first + s, first + s + 1);
    }
}

void BuildRing(MeshBuilder& b, float inner, float outer, int segments, float start, float end) {
    const glm::vec3 n(0, 1, 0);
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / segments;
        const glm::vec3 d = Around(glm::radians(start + (end - start) * u));
        b.AddVertex(d * inner, n, {u, 0});
        b.AddVertex(d * outer, n, {u, 1});
    }
    for (int s = 0; s < segments; ++s) {
        const auto i = static_cast<std::uint32_t>(2 * s);
        b.AddQuad(i, i + 1, i + 3, i + 2);
    }
}

}  // namespace

std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<PrimitiveType>(i);
        }
    }
    return std::nullopt;
}

std::string_view PrimitiveTypeName(PrimitiveType type) {
    return kNames[static_cast<std::size_t>(type)];
}

std::shared_ptr<Mesh> BuildPrimitive(const PrimitiveShape& shape) {
    MeshBuilder b;
    const int segments = BuiltSegments(shape);
    const int rings = BuiltRings(shape);
    switch (shape.type) {
        case PrimitiveType::Box:
            BuildBox(b, shape.size);
            break;
        case PrimitiveType::Sphere:
            BuildRoundBody(b, shape.radius, 0.0f, segments, rings);
            break;
        case PrimitiveType::Capsule:
            BuildRoundBody(b, shape.radius, std::max(0.0f, shape.height * 0.5f - shape.radius),
                           segments, rings);
            break;
        case PrimitiveType::Cylinder:
            BuildCylinder(b, shape.radius, shape.height, segments);
            break;
        case PrimitiveType::Cone:
            BuildCone(b, shape.radius, shape.height, segments);
            break;
        case PrimitiveType::Torus:
            BuildTorus(b, shape.radius, shape.tube, segments, rings);
            break;
        case PrimitiveType::Plane:
            BuildPlane(b, shape.size, std::max(1, shape.subdivisions));
            break;
        case PrimitiveType::Disc:
            BuildDisc(b, shape.radius, segments, shape.startAngle, shape.endAngle);
            break;
        case PrimitiveType::Ring:
            BuildRing(b, shape.inner, shape.outer, segments, shape.startAngle, shape.endAngle);
            break;
    }
    b.Translate(shape.center);
    auto mesh = b.Build(std::string(PrimitiveTypeName(shape.type)));
    mesh->primitive(shape);
    return mesh;
}

std::shared_ptr<Mesh> Primitives::Box(const glm::vec3& size) {
    PrimitiveShape s;
    s.size = size;
    return BuildPrimitive(s);
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    PrimitiveShape s;
    s.type = PrimitiveType::Sphere;
    s.radius = radius;
    s.segments = segments;
    s.rings = rings;
    return BuildPrimitive(s);
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    PrimitiveShape s;
    s.type = PrimitiveType::Cylinder;
    s.radius = radius;
    s.height = height;
    s.segments = segments;
    return BuildPrimitive(s);
}

std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
    PrimitiveShape s;
    s.type = PrimitiveType::Cone;
    s.radius = radius;
    s.height = height;
    s.segments = segments;
    return BuildPrimitive(s);
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
    PrimitiveShape s;
    s.type = PrimitiveType::Capsule;
    s.radius = radius;
    s.height = height;
    s.segments = segments;
    s.rings = rings;
    return BuildPrimitive(s);
}

std::shared_ptr<Mesh> Primitives::Torus(float radius, float tube, int segments, int sides) {
    PrimitiveShape s;
    s.type = PrimitiveType::Torus;
    s.radius = radius;
    s.tube = tube;
    s.segments = segments;
    s.rings = sides;
    return BuildPrimitive(s);
}

std::shared_ptr<Mesh> Primitives::Plane(const glm::vec2& size, int subdivisions) {
    PrimitiveShape s;
    s.type = PrimitiveType::Plane;
    s.size = {size.x, 0.0f, size.y};
    s.subdivisions = subdivisions;
    return BuildPrimitive(s);
}

std::shared_ptr<Mesh> Primitives::Disc(float radius, int segments, float startAngle,
                                       float endAngle) {
    PrimitiveShape s;
    s.type = PrimitiveType::Disc;
    s.radius = radius;
    s.segments = segments;
    s.startAngle = startAngle;
    s.endAngle = endAngle;
    return BuildPrimitive(s);
}

std::shared_ptr<Mesh> Primitives::Ring(float inner, float outer, int segments, float startAngle,
                                       float endAngle) {
    PrimitiveShape s;
    s.type = PrimitiveType::Ring;
    s.inner = inner;
    s.outer = outer;
    s.segments = segments;
    s.startAngle = startAngle;
    s.endAngle = endAngle;
    return BuildPrimitive(s);
}

}  // namespace engine

#pragma once
// Mesh: triangle geometry with optional named blend shapes.
//
// Winding: a triangle is front-facing when it appears counter-clockwise on screen through
// Camera's view and projection (GL's default glFrontFace(GL_CCW)). In world terms,
// cross(b - a, c - a) points against the outward normal (clockwise seen from the front in our
// left-handed frame). MeshBuilder orders every triangle this way from its vertex normals.
//
// version() changes whenever the data changes; versions are unique across all meshes, so a
// renderer may cache uploads by (mesh, version).
//
// A mesh built from a primitive keeps its description until any of its data changes, so that a
// renderer may make coarser forms of the same shape for when it is drawn small.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/graphics/Bounds.h"
#include "engine/graphics/PrimitiveShape.h"

namespace engine {

struct BlendShape {
    std::string name;
    std::vector<glm::vec3> deltaPositions;  // one per vertex
    std::vector<glm::vec3> deltaNormals;    // one per vertex, or empty
};

class Mesh {
public:
    Mesh();

    std::string name;

    int vertexCount() const { return static_cast<int>(positions_.size()); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uvs() const { return uvs_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }  // empty: none
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    // Setters bump the version; positions also refresh the bounds.
    void positions(std::vector<glm::vec3> value);
    void normals(std::vector<glm::vec3> value);
    void uvs(std::vector<glm::vec2> value);
    void colors(std::vector<glm::vec4> value);
    void indices(std::vector<std::uint32_t> value);

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
    int GetBlendShapeIndex(std::string_view name) const;  // -1 when absent
    // False (and nothing added) when the deltas do not match the vertex count.
    bool AddBlendShape(BlendShape shape);
    void ClearBlendShapes();

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Smooth normals from the triangles (area-weighted), following the winding rule above.
    void RecalculateNormals();

    std::uint64_t version() const { return version_; }

    // What the current geometry was built from; empty once anything has changed it.
    const std::optional<PrimitiveShape>& primitive() const { return primitive_; }
    void primitive(const PrimitiveShape& shape) { primitive_ = shape; }

    // Empty when the mesh is consistent; otherwise what is wrong with it.
    std::string Validate() const;

    // Base geometry deformed by blend weights (0..100 per shape, clamped to that range here;
    // missing weights count as 0). normals may be null.
    void EvaluateBlendShapes(std::span<const float> weights, std::vector<glm::vec3>& positions,
                             std::vector<glm::vec3>* normals) const;

private:
    void Touch();

    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> indices_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
    std::optional<PrimitiveShape> primitive_;
    std::uint64_t version_ = 0;
};

}  // namespace engine

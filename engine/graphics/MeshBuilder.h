#pragma once
// Accumulates vertices and triangles into a Mesh. Triangles are wound from their vertex
// normals (see Mesh.h), so generators need not track orientation by hand.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/graphics/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal,
                            const glm::vec2& uv = glm::vec2(0.0f));
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // a, b, c, d in order around the quad (either direction).
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(positions_.size()); }
    // Moves every vertex (the pivot of a primitive).
    void Translate(const glm::vec3& offset);

    std::shared_ptr<Mesh> Build(std::string name = {});

private:
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine

#include "engine/graphics/MeshBuilder.h"

#include <glm/geometric.hpp>

namespace engine {

std::uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal,
                                     const glm::vec2& uv) {
    positions_.push_back(position);
    normals_.push_back(normal);
    uvs_.push_back(uv);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    const glm::vec3 normal = normals_[a] + normals_[b] + normals_[c];
    if (glm::dot(face, normal) > 0.0f) {
        std::swap(b, c);  // front faces wind against the normal
    }
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::Translate(const glm::vec3& offset) {
    for (glm::vec3& p : positions_) {
        p += offset;
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->positions(std::move(positions_));
    mesh->normals(std::move(normals_));
    mesh->uvs(std::move(uvs_));
    mesh->indices(std::move(indices_));
    positions_.clear();
    normals_.clear();
    uvs_.clear();
    indices_.clear();
    return mesh;
}

}  // namespace engine

#include "engine/render/GpuMesh.h"

#include "engine/render/Gl.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/PrimitiveLevels.h"
#include "engine/render/VertexLayout.h"

namespace engine {

namespace {

void Interleave(const Mesh& mesh, const std::vector<glm::vec3>& positions,
                const std::vector<glm::vec3>& normals, std::vector<float>& out) {
    const std::size_t n = positions.size();
    out.clear();
    out.reserve(n * GpuMesh::kFloatsPerVertex);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 p = positions[i];
        const glm::vec3 nrm = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs().size() ? mesh.uvs()[i] : glm::vec2(0.0f);
        const glm::vec4 c = i < mesh.colors().size() ? mesh.colors()[i] : glm::vec4(1.0f);
        out.insert(out.end(), {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
}

}  // namespace

GpuMesh::GpuMesh(std::uint64_t order) : order_(order) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
    const auto at = [](int floats) {
        return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(floats * sizeof(float)));
    };
    glEnableVertexAttribArray(VertexLayout::kPosition);
    glVertexAttribPointer(VertexLayout::kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(VertexLayout::kNormal);
    glVertexAttribPointer(VertexLayout::kNormal, 3, GL_FLOAT, GL_FALSE, stride, at(3));
    glEnableVertexAttribArray(VertexLayout::kUv);
    glVertexAttribPointer(VertexLayout::kUv, 2, GL_FLOAT, GL_FALSE, stride, at(6));
    glEnableVertexAttribArray(VertexLayout::kColor);
    glVertexAttribPointer(VertexLayout::kColor, 4, GL_FLOAT, GL_FALSE, stride, at(8));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Enclose(const std::vector<glm::vec3>& positions, const Bounds& box) {
    boundsCenter_ = box.center;
    boundsRadius_ = 0.0f;
    for (const glm::vec3& p : positions) {
        boundsRadius_ = std::max(boundsRadius_, glm::distance(p, box.center));
    }
}

void GpuMesh::Levels(std::vector<std::unique_ptr<GpuMesh>> coarser,
                     std::vector<float> chordErrors) {
    if (chordErrors.size() != coarser.size() + 1) {
        coarser.clear();
        chordErrors.clear();
    }
    coarser_ = std::move(coarser);
    chordErrors_ = std::move(chordErrors);
}

const GpuMesh& GpuMesh::LevelFor(float pixelsPerUnit) const {
    if (coarser_.empty()) {
        return *this;
    }
    const std::size_t level = CoarsestLevel(chordErrors_, pixelsPerUnit);
    return level == 0 ? *this : *coarser_[level - 1];
}

void GpuMesh::Upload(const Mesh& mesh, const std::vector<glm::vec3>* positions,
                     const std::vector<glm::vec3>* normals) {
    const std::vector<glm::vec3>& points = positions ? *positions : mesh.positions();
    Enclose(points, positions ? Bounds::Of(*positions) : mesh.bounds());
    // Blend shapes upload again whenever their weights move: the staging keeps its storage.
    // (Meshes are only uploaded on the thread that owns the GL context.)
    thread_local std::vector<float> data;
    thread_local std::vector<std::uint32_t> indices;
    Interleave(mesh, points, normals ? *normals : mesh.normals(), data);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 positions ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    // Indices that point past the vertices are dropped rather than read out of bounds.
    indices.clear();
    indices.reserve(mesh.indices().size());
    const auto count = static_cast<std::uint32_t>(data.size() / kFloatsPerVertex);
    const auto& source = mesh.indices();
    for (std::size_t t = 0; t + 2 < source.size(); t += 3) {
        if (source[t] < count && source[t + 1] < count && source[t + 2] < count) {
            indices.insert(indices.end(), {source[t], source[t + 1], source[t + 2]});
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    indexCount_ = static_cast<int>(indices.size());
}

}  // namespace engine

#include "Scripts/Utilities/MeshTools.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

void MeshTools::CalculateNormalsManaged(engine::Mesh& mesh) {
    const std::vector<glm::vec3>& positions = mesh.positions();
    std::vector<glm::vec3> normals = mesh.normals();
    normals.resize(positions.size(), glm::vec3(0.0f));
    const std::vector<std::uint32_t>& indices = mesh.indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) {
            continue;
        }
        // Front faces wind against the outward normal here (see Mesh.h), so the face normal is
        // (pc − pa) × (pb − pa).
        const glm::vec3 n = glm::cross(positions[c] - positions[a], positions[b] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        n = length > 1e-5f ? n / length : glm::vec3(0.0f);
    }
    mesh.normals(std::move(normals));
}

void MeshTools::CalculateNormalsManaged(engine::MeshRenderer& meshFilter) {
    if (!meshFilter.mesh) {
        return;
    }
    auto own = std::make_shared<engine::Mesh>(*meshFilter.mesh);
    CalculateNormalsManaged(*own);
    meshFilter.mesh = std::move(own);
}

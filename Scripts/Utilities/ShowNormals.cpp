#include "Scripts/Utilities/ShowNormals.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/DebugLines.h"
#include "engine/graphics/MeshRenderer.h"

void ShowNormals::Reflect(engine::TypeBuilder<ShowNormals>& type) {
    type.Field("nx", &ShowNormals::nx)
        .Field("ny", &ShowNormals::ny)
        .Field("nz", &ShowNormals::nz)
        .Field("normal_length", &ShowNormals::normal_length);
}

void ShowNormals::LateUpdate() {
    const engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    const engine::Mesh* mesh = renderer ? renderer->mesh.get() : nullptr;
    if (!mesh || mesh->normals().empty()) {
        return;
    }
    const glm::vec3 scale(nx, ny, nz);
    normal_length = glm::length(mesh->normals()[0] * scale);
    if (!engine::DebugLines::enabled()) {
        return;  // the lines below are the whole cost; only the first normal is measured
    }
    const engine::Transform& t = transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const glm::vec3 localScale = t.localScale();
    const auto& positions = mesh->positions();
    const auto& normals = mesh->normals();
    for (std::size_t i = 0; i < positions.size() && i < normals.size(); ++i) {
        const glm::vec3 from = position + rotation * (positions[i] * localScale);
        engine::DebugLines::Line(from, from + normals[i] * scale, {1, 0, 0, 1});
    }
}

#include "engine/graphics/SkinnedMeshRenderer.h"

#include <string>

#include "engine/system/Log.h"

namespace engine {

void SkinnedMeshRenderer::sharedMesh(std::shared_ptr<const Mesh> value) {
    mesh_ = std::move(value);
    if (mesh_) {
        weights_.resize(static_cast<std::size_t>(mesh_->blendShapeCount()), 0.0f);
    }
    ++changes_;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) {
        return 0.0f;
    }
    return weights_[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || (mesh_ && index >= mesh_->blendShapeCount())) {
        Log::Warning("SkinnedMeshRenderer: blend shape index " + std::to_string(index) +
                     " out of range on '" + (mesh_ ? mesh_->name : std::string()) + "'");
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (i >= weights_.size()) {
        weights_.resize(i + 1, 0.0f);
    }
    if (weights_[i] != weight) {
        weights_[i] = weight;
        ++changes_;
    }
}

void SkinnedMeshRenderer::blendShapeWeights(std::vector<float> value) {
    weights_ = std::move(value);
    if (mesh_) {
        weights_.resize(static_cast<std::size_t>(mesh_->blendShapeCount()), 0.0f);
    }
    ++changes_;
}

void SkinnedMeshRenderer::EvaluatePositions(std::vector<glm::vec3>& positions,
                                            std::vector<glm::vec3>* normals) const {
    if (!mesh_) {
        positions.clear();
        if (normals) {
            normals->clear();
        }
        return;
    }
    mesh_->EvaluateBlendShapes(weights_, positions, normals);
}

std::vector<glm::vec3> SkinnedMeshRenderer::EvaluatePositions() const {
    std::vector<glm::vec3> positions;
    EvaluatePositions(positions);
    return positions;
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::BakeMesh() const {
    auto baked = std::make_shared<Mesh>();
    if (!mesh_) {
        return baked;
    }
    std::vector<glm::vec3> positions, normals;
    EvaluatePositions(positions, &normals);
    baked->name = mesh_->name;
    baked->positions(std::move(positions));
    baked->normals(std::move(normals));
    baked->uvs(mesh_->uvs());
    baked->colors(mesh_->colors());
    baked->indices(mesh_->indices());
    return baked;
}

}  // namespace engine

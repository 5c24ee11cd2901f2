#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <atomic>

#include <glm/geometric.hpp>

namespace engine {
namespace {

std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

Mesh::Mesh() : version_(NextVersion()) {}

void Mesh::Touch() {
    version_ = NextVersion();
    primitive_.reset();
}

void Mesh::positions(std::vector<glm::vec3> value) {
    positions_ = std::move(value);
    RecalculateBounds();
    Touch();
}

void Mesh::normals(std::vector<glm::vec3> value) {
    normals_ = std::move(value);
    Touch();
}

void Mesh::uvs(std::vector<glm::vec2> value) {
    uvs_ = std::move(value);
    Touch();
}

void Mesh::colors(std::vector<glm::vec4> value) {
    colors_ = std::move(value);
    Touch();
}

void Mesh::indices(std::vector<std::uint32_t> value) {
    indices_ = std::move(value);
    Touch();
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
    for (std::size_t i = 0; i < blendShapes_.size(); ++i) {
        if (blendShapes_[i].name == shapeName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Mesh::AddBlendShape(BlendShape shape) {
    const std::size_t n = positions_.size();
    if (shape.deltaPositions.size() != n ||
        (!shape.deltaNormals.empty() && shape.deltaNormals.size() != n)) {
        return false;
    }
    blendShapes_.push_back(std::move(shape));
    Touch();
    return true;
}

void Mesh::ClearBlendShapes() {
    blendShapes_.clear();
    Touch();
}

void Mesh::RecalculateBounds() {
    bounds_ = Bounds::Of(positions_);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sum(positions_.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (a >= sum.size() || b >= sum.size() || c >= sum.size()) {
            continue;
        }
        // Front faces wind against the outward normal (see the header).
        const glm::vec3 n =
            -glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (glm::vec3& n : sum) {
        const float len = glm::length(n);
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
    normals_ = std::move(sum);
    Touch();
}

std::string Mesh::Validate() const {
    const std::size_t n = positions_.size();
    if (!normals_.empty() && normals_.size() != n) {
        return "normals: " + std::to_string(normals_.size()) + " for " + std::to_string(n) +
               " vertices";
    }
    if (!uvs_.empty() && uvs_.size() != n) {
        return "uvs: " + std::to_string(uvs_.size()) + " for " + std::to_string(n) + " vertices";
    }
    if (!colors_.empty() && colors_.size() != n) {
        return "colors: " + std::to_string(colors_.size()) + " for " + std::to_string(n) +
               " vertices";
    }
    if (indices_.size() % 3 != 0) {
        return "indices: " + std::to_string(indices_.size()) + " is not a multiple of 3";
    }
    for (std::uint32_t i : indices_) {
        if (i >= n) {
            return "indices: " + std::to_string(i) + " out of range";
        }
    }
    return {};
}

void Mesh::EvaluateBlendShapes(std::span<const float> weights, std::vector<glm::vec3>& outPositions,
                               std::vector<glm::vec3>* outNormals) const {
    outPositions = positions_;
    if (outNormals) {
        *outNormals = normals_;
    }
    bool normalsMoved = false;
    const std::size_t shapes = std::min(weights.size(), blendShapes_.size());
    for (std::size_t s = 0; s < shapes; ++s) {
        const float w = std::clamp(weights[s], 0.0f, 100.0f) / 100.0f;
        if (w == 0.0f) {
            continue;
        }
        const BlendShape& shape = blendShapes_[s];
        for (std::size_t v = 0; v < outPositions.size(); ++v) {
            outPositions[v] += shape.deltaPositions[v] * w;
        }
        if (outNormals && !shape.deltaNormals.empty() && outNormals->size() == positions_.size()) {
            for (std::size_t v = 0; v < outNormals->size(); ++v) {
                (*outNormals)[v] += shape.deltaNormals[v] * w;
            }
            normalsMoved = true;
        }
    }
    if (normalsMoved) {
        for (glm::vec3& n : *outNormals) {
            const float len = glm::length(n);
            if (len > 1e-12f) {
                n /= len;
            }
        }
    }
}

}  // namespace engine

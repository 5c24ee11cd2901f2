#pragma once
// MeshCache: GPU copies of meshes, by (mesh, version) for shared meshes and by renderer for
// blend-shape meshes (re-evaluated on the CPU and re-uploaded only when the renderer's weights
// or its mesh change). Entries nobody drew for a while are freed.
//
// A shared mesh built from a round primitive gets its coarser levels (GpuMesh::LevelFor) when it
// is uploaded, never while it is only drawn.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/GpuMesh.h"

namespace engine {

class Mesh;
class SkinnedMeshRenderer;

class MeshCache {
public:
    const GpuMesh& Get(const Mesh& mesh);
    const GpuMesh& Get(const SkinnedMeshRenderer& renderer);
    // Frees what was not used in the last kKeepFrames frames.
    void EndFrame();

    long uploads() const { return uploads_; }  // every upload so far

    static constexpr long kKeepFrames = 120;

private:
    void UploadLevels(const Mesh& mesh, GpuMesh& gpu);

    struct Shared {
        std::uint64_t version = 0;
        long lastUsed = 0;
        std::unique_ptr<GpuMesh> gpu;
    };
    struct Deformed {
        std::uint64_t weightsVersion = 0;
        std::uint64_t meshVersion = 0;
        const Mesh* mesh = nullptr;
        long lastUsed = 0;
        std::unique_ptr<GpuMesh> gpu;
    };

    std::unordered_map<const Mesh*, Shared> shared_;
    std::unordered_map<std::uint64_t, Deformed> deformed_;  // by the renderer's object id
    long frame_ = 0;
    long uploads_ = 0;
    std::uint64_t created_ = 0;  // GpuMesh::order of the last one made
    // Blend-shaped vertices of the renderer being uploaded, kept for their storage.
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
};

}  // namespace engine

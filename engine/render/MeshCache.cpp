#include "engine/render/MeshCache.h"

#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/PrimitiveLevels.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace engine {

namespace {

template <class Map>
void Sweep(Map& map, long frame, long keep) {
    for (auto it = map.begin(); it != map.end();) {
        it = frame - it->second.lastUsed > keep ? map.erase(it) : std::next(it);
    }
}

}  // namespace

const GpuMesh& MeshCache::Get(const Mesh& mesh) {
    Shared& entry = shared_[&mesh];
    entry.lastUsed = frame_;
    if (!entry.gpu || entry.version != mesh.version()) {
        if (!entry.gpu) {
            entry.gpu = std::make_unique<GpuMesh>(++created_);
        }
        entry.gpu->Upload(mesh);
        UploadLevels(mesh, *entry.gpu);
        entry.version = mesh.version();
        ++uploads_;
    }
    return *entry.gpu;
}

// Blend shapes move the vertices of the authored tessellation only: such a mesh keeps one level.
void MeshCache::UploadLevels(const Mesh& mesh, GpuMesh& gpu) {
    std::vector<std::unique_ptr<GpuMesh>> coarser;
    std::vector<float> errors;
    if (mesh.primitive() && mesh.blendShapeCount() == 0) {
        for (const PrimitiveLevel& level : PrimitiveLevels(*mesh.primitive())) {
            if (!errors.empty()) {
                auto& gpuLevel = coarser.emplace_back(std::make_unique<GpuMesh>(++created_));
                gpuLevel->Upload(*BuildPrimitive(level.shape));
            }
            errors.push_back(level.chordError);
        }
    }
    gpu.Levels(std::move(coarser), std::move(errors));
}

const GpuMesh& MeshCache::Get(const SkinnedMeshRenderer& renderer) {
    const Mesh& mesh = *renderer.sharedMesh();
    if (mesh.blendShapeCount() == 0) {
        return Get(mesh);
    }
    const ObjectId id = renderer.id();
    Deformed& entry = deformed_[(std::uint64_t{id.generation} << 32) | id.index];
    entry.lastUsed = frame_;
    const bool stale = !entry.gpu || entry.mesh != &mesh ||
                       entry.weightsVersion != renderer.weightsVersion() ||
                       entry.meshVersion != mesh.version();
    if (stale) {
        if (!entry.gpu) {
            entry.gpu = std::make_unique<GpuMesh>(++created_);
        }
        renderer.EvaluatePositions(positions_, &normals_);
        entry.gpu->Upload(mesh, &positions_, &normals_);
        entry.mesh = &mesh;
        entry.weightsVersion = renderer.weightsVersion();
        entry.meshVersion = mesh.version();
        ++uploads_;
    }
    return *entry.gpu;
}

void MeshCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 == 0) {
        Sweep(shared_, frame_, kKeepFrames);
        Sweep(deformed_, frame_, kKeepFrames);
    }
}

}  // namespace engine

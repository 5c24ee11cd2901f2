#pragma once
// SkinnedMeshRenderer: a mesh deformed by blend-shape weights.
//
// Weights run 0..100 per shape, stored as set (unclamped, as game code reads back what it
// wrote); evaluation clamps them to 0..100. weightsVersion() changes whenever a weight or the
// mesh is assigned; edits of the mesh itself show in sharedMesh()->version(). A renderer
// re-evaluates and re-uploads once per change:
//
//   const auto key = std::pair(smr.weightsVersion(), smr.sharedMesh()->version());
//   if (key != cached) { smr.EvaluatePositions(pos, &nrm); upload(pos, nrm); cached = key; }

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace engine {

template <class T>
class TypeBuilder;

class SkinnedMeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<SkinnedMeshRenderer>& type);

    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void sharedMesh(std::shared_ptr<const Mesh> value);

    // 0 for an index the mesh does not have.
    float GetBlendShapeWeight(int index) const;
    // An index outside the mesh's blend shapes is ignored with a warning (before a mesh is
    // assigned, any index >= 0 is kept, so data may set weights first).
    void SetBlendShapeWeight(int index, float weight);
    const std::vector<float>& blendShapeWeights() const { return weights_; }
    void blendShapeWeights(std::vector<float> value);

    // Changes with every weight change and every mesh assignment.
    std::uint64_t weightsVersion() const { return changes_; }

    // The mesh with the current weights applied (normals optional). Empty without a mesh.
    void EvaluatePositions(std::vector<glm::vec3>& positions,
                           std::vector<glm::vec3>* normals = nullptr) const;
    std::vector<glm::vec3> EvaluatePositions() const;
    // A standalone copy of the deformed mesh, without blend shapes.
    std::shared_ptr<Mesh> BakeMesh() const;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<float> weights_;
    std::uint64_t changes_ = 0;
};

}  // namespace engine

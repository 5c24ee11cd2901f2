#pragma once
// Normals recomputed from a mesh's triangles.

#include <memory>

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

class MeshTools {
public:
    // Adds each triangle's outward face normal (its length twice the triangle's area) to the
    // normals of its three corners, on top of the normals the mesh has, then makes every normal
    // of length 1 (one that sums to nothing stays 0).
    static void CalculateNormalsManaged(engine::Mesh& mesh);
    // On the renderer's mesh. Meshes loaded from files are shared and never changed in place:
    // the renderer gets its own copy with the new normals.
    static void CalculateNormalsManaged(engine::MeshRenderer& meshFilter);
};

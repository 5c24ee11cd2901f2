#pragma once
// GpuMesh: one mesh's vertices (position, normal, uv, colour interleaved) and indices in GL
// buffers, with a vertex array that the renderer completes with per-instance attributes.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Mesh;
struct Bounds;

class GpuMesh {
public:
    static constexpr int kFloatsPerVertex = 12;

    // `order`: its place among the meshes of its cache, by creation, so that what sorts by mesh
    // sorts the same way in every run (addresses do not).
    explicit GpuMesh(std::uint64_t order = 0);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Uploads the mesh; positions and normals, when given, replace the mesh's own (blend
    // shapes evaluated on the CPU).
    void Upload(const Mesh& mesh, const std::vector<glm::vec3>* positions = nullptr,
                const std::vector<glm::vec3>* normals = nullptr);

    std::uint64_t order() const { return order_; }
    unsigned vertexArray() const { return vao_; }
    int indexCount() const { return indexCount_; }
    // A sphere around the uploaded vertices, in the mesh's space.
    const glm::vec3& boundsCenter() const { return boundsCenter_; }
    float boundsRadius() const { return boundsRadius_; }

    // Coarser forms of the same surface, coarsest last, with the chord errors of this one and
    // of each (see PrimitiveLevels.h); none until given.
    void Levels(std::vector<std::unique_ptr<GpuMesh>> coarser, std::vector<float> chordErrors);
    // The coarsest form that looks the same where one unit of the mesh covers that many pixels.
    const GpuMesh& LevelFor(float pixelsPerUnit) const;

private:
    std::uint64_t order_;
    unsigned vao_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    int indexCount_ = 0;
    glm::vec3 boundsCenter_{0.0f};
    float boundsRadius_ = 0.0f;
    std::vector<std::unique_ptr<GpuMesh>> coarser_;
    std::vector<float> chordErrors_;  // [0] this one's, then coarser_'s

    // Around the box's centre, out to the farthest point.
    void Enclose(const std::vector<glm::vec3>& positions, const Bounds& box);
};

}  // namespace engine

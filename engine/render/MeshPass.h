#pragma once
// MeshPass: every MeshRenderer, SkinnedMeshRenderer and SpriteRenderer of the world as
// instanced batches. Opaque ones are sorted by state, texture and mesh so that equal neighbours
// share one draw call; transparent ones are drawn back to front, merging equal neighbours only.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/GlProgram.h"

namespace engine {

class World;
class GpuMesh;
class Mesh;
class MeshCache;
class TextureCache;
class Renderer;

class MeshPass {
public:
    MeshPass(MeshCache& meshes, TextureCache& textures);
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Gathers and sorts this frame's renderers and uploads their instance data.
    void Prepare(World& world, const FrameView& view);
    void DrawOpaque(const FrameView& view, RenderStats& stats);
    void DrawTransparent(const FrameView& view, RenderStats& stats);

    const GlProgram& program() const { return program_; }

private:
    struct State {
        int queue = 0;
        int blend = 0;
        bool lit = true;
        bool doubleSided = false;
        bool mirrored = false;  // negative scale: the winding turns over
        auto Key() const { return std::tie(queue, blend, lit, doubleSided, mirrored); }
        bool operator==(const State& o) const { return Key() == o.Key(); }
    };
    struct Item {
        const GpuMesh* mesh = nullptr;
        unsigned texture = 0;
        State state;
        float depth = 0.0f;  // distance along the view
        float instance[24];
    };
    struct Batch {
        const GpuMesh* mesh = nullptr;
        unsigned texture = 0;
        State state;
        int first = 0;
        int count = 0;
    };

    void Add(const Renderer& renderer, const GpuMesh& mesh, unsigned texture,
             const glm::mat4& model, const glm::vec4& tint, const FrameView& view);
    void Collect(World& world, const FrameView& view);
    void AddBatches(std::vector<Item*>& items, std::vector<Batch>& into);
    void Draw(const std::vector<Batch>& batches, const FrameView& view, RenderStats& stats);
    void Apply(const State& state) const;

    // Looked up once after linking; -1 (ignored by GL) when the program did not link.
    struct Uniforms {
        int viewProjection = -1;
        int cameraPosition = -1;
        int lightDirection = -1;
        int lightColor = -1;
        int ambientSky = -1;
        int ambientGround = -1;
        int fog = -1;
        int fogColor = -1;
        int fogRange = -1;
        int texture = -1;
        int lit = -1;
    };

    MeshCache& meshes_;
    TextureCache& textures_;
    GlProgram program_;
    Uniforms uniforms_;
    std::shared_ptr<Mesh> quad_;
    unsigned instanceBuffer_ = 0;
    std::vector<Item> items_;
    std::vector<Batch> opaque_;
    std::vector<Batch> transparent_;
    std::vector<float> instanceData_;
};

}  // namespace engine

#pragma once
// MeshPass: every MeshRenderer, SkinnedMeshRenderer and SpriteRenderer of the world as
// instanced batches. Opaque ones are sorted by state, texture and mesh so that equal neighbours
// share one draw call; transparent ones are drawn back to front, merging equal neighbours only.

#include <array>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/GlProgram.h"
#include "engine/render/VertexLayout.h"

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

    // Gathers the renderers in view, sorts them, uploads their instance data and gives the
    // programs that will draw them the frame's camera and light.
    void Prepare(World& world, const FrameView& view, RenderStats& stats);
    void DrawOpaque(RenderStats& stats);
    void DrawTransparent(RenderStats& stats);
    // One draw of nothing visible with every program variant in the opaque and the transparent
    // state (see SceneRenderer::WarmUp).
    void WarmUp();

private:
    struct State {
        int queue = 0;
        int blend = 0;
        bool lit = true;
        bool doubleSided = false;
        bool mirrored = false;  // negative scale: the winding turns over
        bool textured = false;  // false: the white texture, so the program skips the fetch
        auto Key() const { return std::tie(queue, blend, lit, doubleSided, mirrored, textured); }
        bool operator==(const State& o) const { return Key() == o.Key(); }
    };
    struct Item {
        const GpuMesh* mesh = nullptr;
        unsigned texture = 0;
        State state;
        float depth = 0.0f;  // distance along the view
        float instance[VertexLayout::kFloatsPerInstance];
    };
    struct Batch {
        const GpuMesh* mesh = nullptr;
        unsigned texture = 0;
        State state;
        int first = 0;
        int count = 0;
    };

    // False when the mesh is out of view and nothing was added.
    bool Add(const Renderer& renderer, const GpuMesh& mesh, unsigned texture,
             const glm::mat4& model, const glm::vec4& tint, const FrameView& view);
    void Collect(World& world, const FrameView& view, RenderStats& stats);
    static void SpriteState(State& state, bool ownMaterial);
    void AddBatches(std::vector<Item*>& items, std::vector<Batch>& into);
    void Draw(const std::vector<Batch>& batches, RenderStats& stats);
    void Apply(const State& state);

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
        int lit = -1;
    };
    // One program of the mesh shader with its defines.
    struct Variant {
        Variant(bool textured, bool twoSided);
        GlProgram program;
        Uniforms uniforms;
    };
    static std::size_t VariantIndex(const State& state);
    // Made and compiled at first use; a program that does not link is logged then.
    const Variant& VariantAt(std::size_t index);
    void SetFrameUniforms(const Variant& variant, const FrameView& view) const;

    MeshCache& meshes_;
    TextureCache& textures_;
    std::array<std::unique_ptr<Variant>, 4> variants_;  // by VariantIndex, made by VariantAt
    const Variant* current_ = nullptr;                  // bound by Apply
    std::shared_ptr<Mesh> quad_;
    unsigned instanceBuffer_ = 0;
    std::vector<Item> items_;
    std::vector<Batch> opaque_;
    std::vector<Batch> transparent_;
    std::vector<float> instanceData_;
    // Kept from frame to frame for their storage.
    std::vector<Renderer*> renderers_;
    std::vector<Item*> sortedOpaque_;
    std::vector<Item*> sortedTransparent_;
};

}  // namespace engine

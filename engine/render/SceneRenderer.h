#pragma once
// SceneRenderer: draws a world as it stands after its frame, into the current GL context's
// framebuffer: the sky (solid colour or gradient), opaque meshes and sprites, transparent ones
// back to front, particles, debug lines, then the UI canvas on top. Reads the world and changes
// nothing.
//
//   engine::SceneRenderer renderer;              // with a GLES 3.0 context current
//   renderer.Render(world, window.drawableSize());
//   engine::Bitmap shot = engine::SceneRenderer::ReadPixels(window.drawableSize());
//   renderer.stats().drawCalls;

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/FrameView.h"

namespace engine {

class World;
class GlProgram;
class MeshCache;
class TextureCache;
class MeshPass;
class ParticlePass;
class DebugLinePass;
class UiPass;
class SceneTarget;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Render(World& world, glm::ivec2 viewport);
    // A software rasteriser compiles a program together with its blend and depth state at the
    // first draw that uses them, which would make the first frame of a scene with meshes and a
    // sky gradient slow. This draws nothing visible with each of them (and the frame's clear
    // covers it), compiling the mesh programs too, which are made at first use; a frame of a
    // plain scene, such as a start-up picture, is the place for it.
    void WarmUp();
    const RenderStats& stats() const { return stats_; }
    // The share of the viewport's pixels per side the 3D scene is drawn at (1: all of them);
    // the interface is drawn at the full resolution either way.
    void sceneScale(float scale);
    float sceneScale() const { return sceneScale_; }
    // The scene's pixels for a viewport at the current scale.
    glm::ivec2 SceneSize(glm::ivec2 viewport) const;

    // A lost GL context came back empty: every program, buffer and texture is made again, and
    // meshes, textures and glyphs are uploaded again as they are drawn. The scale stays.
    void ContextRestored();

    // Waits until the GPU has drawn everything (headless runs time whole frames with it).
    static void Finish();
    // The framebuffer's pixels (bottom row first).
    static Bitmap ReadPixels(glm::ivec2 size);

private:
    void MakeObjects();
    void ReleaseObjects();
    static bool BeginView(glm::ivec2 viewport, FrameView& view);
    void DrawSky(const FrameView& view);

    std::unique_ptr<MeshCache> meshes_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<MeshPass> meshPass_;
    std::unique_ptr<ParticlePass> particles_;
    std::unique_ptr<DebugLinePass> debugLines_;
    std::unique_ptr<UiPass> ui_;
    std::unique_ptr<GlProgram> sky_;
    int skyBottomUniform_ = -1;
    int skyTopUniform_ = -1;
    unsigned skyVao_ = 0;
    std::unique_ptr<SceneTarget> target_;
    float sceneScale_ = 1.0f;
    RenderStats stats_;
};

}  // namespace engine

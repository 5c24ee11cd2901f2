#pragma once
// SceneTarget: an offscreen colour and depth buffer the 3D scene is drawn into when it is drawn
// at less than the screen's resolution, then stretched over the screen (filtered) before the
// interface is drawn on top at the full resolution.
//
//   if (target.Begin(sceneSize)) { ...draw the scene...; target.Present(viewport); }

#include <memory>

#include <glm/vec2.hpp>

namespace engine {

class GlProgram;

class SceneTarget {
public:
    SceneTarget();
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds the buffer at that size (made or resized as needed) with its viewport; false when
    // it cannot be made, and the screen's own framebuffer stays bound.
    bool Begin(glm::ivec2 size);
    // Binds the screen's framebuffer and covers its viewport with the drawn scene.
    void Present(glm::ivec2 viewport);

private:
    void Release();

    unsigned framebuffer_ = 0;
    unsigned color_ = 0;  // texture
    unsigned depth_ = 0;  // renderbuffer
    glm::ivec2 size_{0};
    std::unique_ptr<GlProgram> program_;
    int sourceUniform_ = -1;
    unsigned vao_ = 0;
    bool failed_ = false;  // then the scene is drawn at full resolution
};

}  // namespace engine

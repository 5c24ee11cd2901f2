#include "engine/render/SceneRenderer.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <vector>

#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/render/DebugLinePass.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiPass.h"
#include "engine/system/Log.h"

namespace engine {

SceneRenderer::SceneRenderer() {
    MakeObjects();
}

SceneRenderer::~SceneRenderer() {
    ReleaseObjects();
}

void SceneRenderer::MakeObjects() {
    meshes_ = std::make_unique<MeshCache>();
    textures_ = std::make_unique<TextureCache>();
    meshPass_ = std::make_unique<MeshPass>(*meshes_, *textures_);
    particles_ = std::make_unique<ParticlePass>();
    debugLines_ = std::make_unique<DebugLinePass>();
    ui_ = std::make_unique<UiPass>(*textures_);
    sky_ = std::make_unique<GlProgram>(Shaders::kSkyVertex, Shaders::kSkyFragment);
    skyBottomUniform_ = sky_->Uniform("uBottom");
    skyTopUniform_ = sky_->Uniform("uTop");
    target_ = std::make_unique<SceneTarget>();
    RegisterBitmapLoader();
    glGenVertexArrays(1, &skyVao_);
    // The mesh programs are compiled at first use and report their own failures.
    std::vector<const GlProgram*> programs{sky_.get()};
    for (const GlProgram* variant : ui_->programs()) {
        programs.push_back(variant);
    }
    for (const GlProgram* program : programs) {
        if (!program->id()) {
            Log::Error("renderer: " + program->error());
        }
    }
}

// Users before what they use: the passes hold references to the caches.
void SceneRenderer::ReleaseObjects() {
    glDeleteVertexArrays(1, &skyVao_);
    skyVao_ = 0;
    target_.reset();
    sky_.reset();
    ui_.reset();
    debugLines_.reset();
    particles_.reset();
    meshPass_.reset();
    textures_.reset();
    meshes_.reset();
}

void SceneRenderer::ContextRestored() {
    ReleaseObjects();
    MakeObjects();
}

bool SceneRenderer::BeginView(glm::ivec2 viewport, FrameView& view) {
    view.viewport = viewport;
    const Camera* camera = Camera::main();
    if (!camera) {
        return false;
    }
    const float aspect =
        static_cast<float>(viewport.x) / static_cast<float>(std::max(1, viewport.y));
    const Transform& eye = camera->transform();
    view.view = camera->worldToCameraMatrix();
    const glm::mat4 projection = camera->projectionMatrix(aspect);
    view.viewProjection = projection * view.view;
    view.focalPixels = projection[1][1] * static_cast<float>(viewport.y) * 0.5f;
    view.frustum = Frustum(view.viewProjection);
    view.cameraPosition = eye.position();
    view.cameraForward = eye.forward();
    view.cameraRight = eye.right();
    view.cameraUp = eye.up();
    view.fog = camera->fog;
    view.fogColor = glm::vec3(camera->fogColor);
    view.fogRange = {camera->fogStart, camera->fogEnd};
    if (const Light* light = Light::main()) {
        view.lightDirection = light->direction();
        view.lightColor = glm::vec3(light->color) * light->intensity;
        view.ambientSky = glm::vec3(light->ambientSky);
        view.ambientGround = glm::vec3(light->ambientGround);
    }
    const bool gradient = camera->clearFlags == CameraClearFlags::SkyGradient;
    view.skyBottom = gradient ? camera->skyBottomColor : camera->backgroundColor;
    view.skyTop = gradient ? camera->skyTopColor : camera->backgroundColor;
    return true;
}

void SceneRenderer::DrawSky(const FrameView& view) {
    if (view.skyBottom == view.skyTop || !sky_->id()) {
        return;  // the clear colour is the sky
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(sky_->id());
    glUniform4fv(skyBottomUniform_, 1, glm::value_ptr(view.skyBottom));
    glUniform4fv(skyTopUniform_, 1, glm::value_ptr(view.skyTop));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

void SceneRenderer::WarmUp() {
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    meshPass_->WarmUp();
    if (sky_->id()) {
        FrameView view;
        view.viewport = glm::ivec2(1);
        view.skyBottom = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        view.skyTop = glm::vec4(1.0f);
        DrawSky(view);
    }
    glDisable(GL_DEPTH_TEST);
    stats_ = {};
}

void SceneRenderer::sceneScale(float scale) {
    sceneScale_ = std::clamp(scale, 0.1f, 1.0f);
}

glm::ivec2 SceneRenderer::SceneSize(glm::ivec2 viewport) const {
    if (sceneScale_ >= 0.999f) {
        return viewport;
    }
    const glm::vec2 scaled = glm::round(glm::vec2(viewport) * sceneScale_);
    return glm::max(glm::ivec2(scaled), glm::ivec2(1));
}

void SceneRenderer::Render(World& world, glm::ivec2 viewport) {
    stats_ = {};
    const glm::ivec2 sceneSize = SceneSize(viewport);
    const bool scaled = sceneSize != viewport && target_->Begin(sceneSize);
    if (!scaled) {
        glViewport(0, 0, viewport.x, viewport.y);
    }
    FrameView view;
    const bool hasCamera = BeginView(scaled ? sceneSize : viewport, view);
    const glm::vec4 clear = hasCamera ? view.skyBottom : glm::vec4(0, 0, 0, 1);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (hasCamera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        meshPass_->Prepare(world, view, stats_);
        meshPass_->DrawOpaque(stats_);
        DrawSky(view);  // after the opaque queue: only where nothing covers it
        meshPass_->DrawTransparent(stats_);
        particles_->Draw(world, view, stats_);
        debugLines_->Draw(world, view, stats_);
    }
    if (scaled) {
        target_->Present(viewport);
        ++stats_.drawCalls;
    }
    glDisable(GL_DEPTH_TEST);
    ui_->Draw(world, viewport, stats_);
    meshes_->EndFrame();
    stats_.meshUploads = meshes_->uploads();
}

void SceneRenderer::Finish() {
    glFinish();
}

Bitmap SceneRenderer::ReadPixels(glm::ivec2 size) {
    Bitmap image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

}  // namespace engine

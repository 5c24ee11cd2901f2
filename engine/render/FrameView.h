#pragma once
// What every pass of one frame needs from the camera and the light.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Frustum.h"

namespace engine {

struct FrameView {
    glm::ivec2 viewport{0};
    glm::mat4 view{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraForward{0, 0, 1};
    glm::vec3 cameraRight{1, 0, 0};
    glm::vec3 cameraUp{0, 1, 0};
    Frustum frustum;  // of viewProjection
    // Pixels that one unit across covers one unit in front of the camera; 0: unknown, and every
    // mesh drawn in full.
    float focalPixels = 0.0f;

    glm::vec3 lightDirection{0, -1, 0};  // the way the light travels
    glm::vec3 lightColor{0.0f};          // colour × intensity; black without a light
    glm::vec3 ambientSky{0.55f, 0.62f, 0.72f};
    glm::vec3 ambientGround{0.25f, 0.25f, 0.28f};

    bool fog = false;
    glm::vec3 fogColor{0.8f};
    glm::vec2 fogRange{10.0f, 100.0f};

    // Sky from the bottom of the screen to its top; equal colours: the clear colour is the sky.
    glm::vec4 skyBottom{0.0f};
    glm::vec4 skyTop{0.0f};
};

// Draw calls and uploads of one frame.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;   // meshes and sprites drawn
    int culled = 0;      // meshes and sprites outside the camera's view, not drawn
    long triangles = 0;  // of the meshes and sprites drawn
    int particles = 0;
    int uiQuads = 0;
    int debugLines = 0;
    long meshUploads = 0;  // since the renderer was made
};

}  // namespace engine

#include "engine/graphics/Camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

float Aspect(glm::vec2 screen) {
    return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}

// Half the vertical field's tangent. A screen narrower than the scenes are framed for sees
// more above and below instead of less at the sides, so that what stands at the edges of the
// framing stays in view.
float TanHalfVertical(const Camera& camera, float aspect) {
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return aspect > 0.0f && aspect < camera.narrowestAspect
               ? tanHalf * camera.narrowestAspect / aspect
               : tanHalf;
}

// The direction in camera space (forward +z) through a pixel.
glm::vec3 LocalDirection(const Camera& camera, glm::vec2 pixel, glm::vec2 screen) {
    const glm::vec2 ndc = pixel / glm::max(screen, glm::vec2(1.0f)) * 2.0f - 1.0f;
    const float aspect = Aspect(screen);
    const float tanHalf = TanHalfVertical(camera, aspect);
    return {ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f};
}

}  // namespace

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) {
        return nullptr;
    }
    // The enabled one tagged MainCamera, else the first enabled.
    if (Camera* tagged = world->FindObjectOfType<Camera>([](const Camera& camera) {
            return camera.enabled() && camera.CompareTag("MainCamera");
        })) {
        return tagged;
    }
    return world->FindObjectOfType<Camera>([](const Camera& camera) { return camera.enabled(); });
}

glm::vec2 Camera::screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(2.0f * std::atan(TanHalfVertical(*this, aspect)), aspect, nearClipPlane,
                            farClipPlane);
}

glm::mat4 Camera::projectionMatrix() const {
    return projectionMatrix(Aspect(screenSize()));
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPixels) const {
    return ScreenPointToRay(screenPixels, screenSize());
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPixels, glm::vec2 screen) const {
    const glm::vec3 local = LocalDirection(*this, screenPixels, screen);
    const Transform& t = transform();
    Ray ray;
    ray.origin = t.position() + t.rotation() * (local * nearClipPlane);
    ray.direction = glm::normalize(t.rotation() * local);
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return WorldToScreenPoint(world, screenSize());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screen) const {
    const glm::vec4 clip =
        projectionMatrix(Aspect(screen)) * worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const float depth = clip.w;  // -z in eye space: the distance along the view
    if (std::abs(depth) < 1e-12f) {
        return {screen * 0.5f, 0.0f};
    }
    const glm::vec2 ndc = glm::vec2(clip) / depth;
    return {(ndc + 1.0f) * 0.5f * screen, depth};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    return ScreenToWorldPoint(screenPoint, screenSize());
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint, glm::vec2 screen) const {
    const glm::vec3 local = LocalDirection(*this, glm::vec2(screenPoint), screen);
    const Transform& t = transform();
    return t.position() + t.rotation() * (local * screenPoint.z);
}

}  // namespace engine

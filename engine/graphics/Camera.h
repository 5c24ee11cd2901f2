#pragma once
// Camera: a perspective view from its object's transform.
//
// Matrices: the world is left-handed (x right, y up, z forward). The view matrix maps the
// camera's forward to -z, so eye space is GL's right-handed one and the projection is the
// usual GL one (depth -1..1): clip = projectionMatrix() * worldToCameraMatrix() * world.
// Mirroring z keeps screen x right and y up, so mesh winding follows Mesh.h (GL_CCW fronts).
//
// Screen points are pixels with the origin at the bottom left, on Screen::width() × height()
// unless a size is given.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class CameraClearFlags {
    SolidColor,   // backgroundColor
    SkyGradient,  // skyBottomColor at the bottom of the screen to skyTopColor at the top
};

class Camera : public Component {
public:
    static void Reflect(TypeBuilder<Camera>& type);

    float fieldOfView = 60.0f;  // vertical, degrees
    // The narrowest width : height the scenes are framed for (a 9:16 phone); on a narrower
    // screen the vertical field widens so that the sides of that framing stay in view.
    float narrowestAspect = 9.0f / 16.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    glm::vec4 skyTopColor{0.35f, 0.55f, 0.85f, 1.0f};
    glm::vec4 skyBottomColor{0.85f, 0.90f, 0.95f, 1.0f};
    bool fog = false;  // linear fog by distance from the camera
    glm::vec4 fogColor{0.8f, 0.85f, 0.9f, 1.0f};
    float fogStart = 10.0f;
    float fogEnd = 100.0f;

    // The enabled camera on an active object tagged "MainCamera", else the first active,
    // enabled camera of the current world; nullptr when there is none.
    static Camera* main();

    static glm::vec2 screenSize();  // Screen::width(), Screen::height()

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    glm::mat4 projectionMatrix() const;  // aspect of the screen

    // A ray from the near plane through the pixel, along the view.
    Ray ScreenPointToRay(glm::vec2 screenPixels) const;
    Ray ScreenPointToRay(glm::vec2 screenPixels, glm::vec2 screen) const;
    // x, y in pixels; z the distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screen) const;
    // The world point at pixel (x, y), z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint, glm::vec2 screen) const;
};

}  // namespace engine

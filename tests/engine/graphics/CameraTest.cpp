#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        GameObject& go = world.CreateGameObject("Camera");
        go.transform().position({1, 2, 3});
        go.transform().eulerAngles({30, 45, 0});
        camera = &go.AddComponent<Camera>();
    }
    World world;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, RayThroughTheCentreIsForwardFromTheNearPlane) {
    const glm::vec2 centre(Camera::screenSize() * 0.5f);
    const Ray ray = camera->ScreenPointToRay(centre);
    const glm::vec3 forward = camera->transform().forward();
    EXPECT_NEAR(glm::dot(ray.direction, forward), 1.0f, 1e-5f);
    const glm::vec3 expected = camera->transform().position() + forward * camera->nearClipPlane;
    EXPECT_NEAR(glm::distance(ray.origin, expected), 0.0f, 1e-5f);
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughTheWorld) {
    const glm::vec2 screen(1080, 1920);
    for (const glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(1080, 1920), glm::vec2(100, 1500)}) {
        const Ray ray = camera->ScreenPointToRay(pixel, screen);
        const glm::vec3 point = ray.GetPoint(20.0f);
        const glm::vec3 back = camera->WorldToScreenPoint(point, screen);
        EXPECT_NEAR(back.x, pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, pixel.y, 1e-2f);
        const glm::vec3 eye = camera->transform().position();
        EXPECT_NEAR(back.z, glm::dot(point - eye, camera->transform().forward()), 1e-3f);
    }
    // The bottom-left pixel looks down and to the left of the view.
    const Ray corner = camera->ScreenPointToRay({0, 0}, screen);
    EXPECT_LT(glm::dot(corner.direction, camera->transform().right()), 0.0f);
    EXPECT_LT(glm::dot(corner.direction, camera->transform().up()), 0.0f);
    const glm::vec3 p = camera->ScreenToWorldPoint({540, 960, 7}, screen);
    EXPECT_NEAR(camera->WorldToScreenPoint(p, screen).z, 7.0f, 1e-4f);
}

// What the edges of a 9:16 screen show stays on a narrower, taller one (the sides are kept and
// more is seen above and below); wider screens keep the vertical field. Rays and projection
// agree on every screen.
TEST_F(CameraTest, NarrowScreensKeepTheSidesOfTheFraming) {
    const glm::vec2 framing(540, 960);
    const glm::vec3 edge = camera->ScreenPointToRay({0, 480}, framing).GetPoint(10.0f);
    const glm::vec3 top = camera->ScreenPointToRay({270, 960}, framing).GetPoint(10.0f);
    struct Case {
        glm::vec2 screen;
        bool edgeAtTheSide;  // the framing's side maps to the screen's side
    };
    for (const Case c : {Case{{390, 844}, true}, Case{{540, 960}, true}, Case{{800, 960}, false}}) {
        const glm::vec3 seen = camera->WorldToScreenPoint(edge, c.screen);
        EXPECT_GE(seen.x, -0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(std::abs(seen.x) < 0.5f, c.edgeAtTheSide) << c.screen.x << "x" << c.screen.y;
        const glm::vec3 high = camera->WorldToScreenPoint(top, c.screen);
        EXPECT_LE(high.y, c.screen.y + 0.5f) << c.screen.x << "x" << c.screen.y;
        const glm::vec2 pixel(30, 700);
        const glm::vec3 there = camera->ScreenPointToRay(pixel, c.screen).GetPoint(20.0f);
        const glm::vec3 again = camera->WorldToScreenPoint(there, c.screen);
        EXPECT_NEAR(again.x, pixel.x, 1e-2f);
        EXPECT_NEAR(again.y, pixel.y, 1e-2f);
    }
}

TEST_F(CameraTest, ClipSpaceDepthRunsNearToFar) {
    const glm::mat4 vp = camera->projectionMatrix(0.5f) * camera->worldToCameraMatrix();
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 fwd = camera->transform().forward();
    const auto ndcZ = [&](float d) {
        const glm::vec4 c = vp * glm::vec4(eye + fwd * d, 1.0f);
        return c.z / c.w;
    };
    EXPECT_NEAR(ndcZ(camera->nearClipPlane), -1.0f, 1e-4f);
    EXPECT_NEAR(ndcZ(camera->farClipPlane), 1.0f, 1e-3f);
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
    EXPECT_EQ(Camera::main(), camera);
    GameObject& tagged = world.CreateGameObject("Main");
    tagged.tag("MainCamera");
    auto& mainCamera = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &mainCamera);
    tagged.SetActive(false);
    EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/motion/CameraBrain.h"
#include "engine/motion/ShownInViews.h"
#include "engine/motion/VirtualCamera.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class VirtualCameraTest : public ::testing::Test {
protected:
    VirtualCameraTest() {
        GameObject& go = world.CreateGameObject("Main");
        go.tag("MainCamera");
        camera = &go.AddComponent<Camera>();
        brain = &go.AddComponent<CameraBrain>();
    }

    VirtualCamera& View(const char* name, int priority, glm::vec3 position, bool active) {
        GameObject& go = world.CreateGameObject(name);
        go.SetActive(false);
        go.transform().position(position);
        auto& view = go.AddComponent<VirtualCamera>();
        view.priority = priority;
        go.SetActive(active);
        return view;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
        }
    }
    glm::vec3 CameraPosition() const { return camera->transform().position(); }

    World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, HighestPriorityThenNewestWinsAndDeactivationFallsBack) {
    VirtualCamera& a = View("A", 10, {0, 0, 0}, true);
    VirtualCamera& b = View("B", 10, {10, 0, 0}, false);
    VirtualCamera& low = View("Low", 5, {0, 10, 0}, false);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &a);
    EXPECT_FALSE(brain->IsBlending());  // the first view is taken at once

    b.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &b);  // same priority, newer
    low.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &b);  // newer but lower

    b.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &a);
    a.enabled(false);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &low);
    world.Destroy(&low.gameObject());
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    a.enabled(true);  // re-enabled counts as newest
    b.gameObject().SetActive(true);
    a.priority = 10;
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &b);
}

TEST_F(VirtualCameraTest, DefaultBlendEasesInAndOutOverTwoSeconds) {
    VirtualCamera& a = View("A", 10, {0, 0, 0}, true);
    a.fieldOfView = 40.0f;
    Frames(1);
    EXPECT_EQ(CameraPosition(), glm::vec3(0));
    VirtualCamera& b = View("B", 20, {10, 0, 0}, true);
    b.fieldOfView = 80.0f;
    b.transform().eulerAngles({0, 90, 0});

    Frames(30);  // a quarter of the way in time, less in distance
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(CameraPosition().x, 0.5f);
    EXPECT_LT(CameraPosition().x, 2.5f);
    Frames(30);  // halfway
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);
    Frames(59);
    EXPECT_TRUE(brain->IsBlending());
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(10, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(camera->transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
}

TEST_F(VirtualCameraTest, BlendsFollowTheOverridesAndInterruptFromTheScreenPose) {
    brain->defaultBlend.time = 1.0f;
    brain->customBlends.push_back({"*", "Cut", {CameraBlendStyle::Cut, 0.0f}});
    brain->customBlends.push_back({"A", "B", {CameraBlendStyle::Linear, 0.5f}});
    View("A", 10, {0, 0, 0}, true);
    Frames(1);
    View("B", 20, {10, 0, 0}, true);
    Frames(15);  // linear, 0.25 s of 0.5 s
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);

    View("C", 30, {5, 10, 0}, true);  // default 1 s blend from where the camera is now
    Frames(1);
    EXPECT_NEAR(CameraPosition().y, 10.0f * (1.0f / 60.0f) * (1.0f / 60.0f) * 3.0f, 0.05f);
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);

    View("Cut", 40, {0, 0, 50}, true);
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 0, 50));
}

TEST_F(VirtualCameraTest, FollowAndLookAtMoveTheView) {
    GameObject& target = world.CreateGameObject("Target");
    target.transform().position({0, 0, 20});
    VirtualCamera& view = View("Follow", 10, {0, 0, 0}, true);
    view.follow = &target.transform();
    view.followOffset = {0, 5, -10};
    view.lookAt = &target.transform();
    Frames(1);
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 5, 10));
    const glm::vec3 toTarget = glm::normalize(glm::vec3(0, -5, 10));
    EXPECT_NEAR(glm::dot(camera->transform().forward(), toTarget), 1.0f, 1e-5f);
}

TEST_F(VirtualCameraTest, APartShownInItsViewsHidesWhileTheCameraFliesInFromAnother) {
    VirtualCamera& outside = View("Outside", 10, {0, 0, 0}, true);
    Frames(1);
    VirtualCamera& near = View("Near", 15, {10, 0, 0}, false);
    VirtualCamera& end = View("End", 20, {10, 5, 0}, false);
    GameObject& arm = world.CreateGameObject("Arm");
    auto& renderer = arm.AddComponent<MeshRenderer>();
    arm.AddComponent<ShownInViews>().views = {Ref<VirtualCamera>(&near), Ref<VirtualCamera>(&end)};
    Frames(1);
    EXPECT_FALSE(renderer.enabled());  // another view

    near.gameObject().SetActive(true);
    Frames(60);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_FALSE(renderer.enabled());  // flying in from outside
    Frames(61);
    EXPECT_TRUE(renderer.enabled());

    end.gameObject().SetActive(true);
    Frames(30);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_TRUE(renderer.enabled());  // from one of its views to another

    world.Destroy(&end.gameObject());
    world.Destroy(&near.gameObject());
    Frames(2);  // it reads the view the brain chose a frame before
    EXPECT_EQ(brain->activeVirtualCamera(), &outside);
    EXPECT_FALSE(renderer.enabled());
}

}  // namespace
}  // namespace engine

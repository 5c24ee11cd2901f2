#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/World.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, WorldAndLocalThroughAParent) {
    World world;
    Transform& parent = world.CreateGameObject("p").transform();
    Transform& child = world.CreateGameObject("c", &parent).transform();
    parent.position({10, 0, 0});
    parent.eulerAngles({0, 90, 0});
    parent.localScale(glm::vec3(2.0f));
    child.localPosition({0, 0, 1});
    ExpectNear(child.position(), {12, 0, 0});  // +z turned 90° about y points along +x
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(parent.right(), {0, 0, -1});

    child.position({10, 4, 0});
    ExpectNear(child.localPosition(), {0, 2, 0});
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 200, 350}, {80, 10, 20}};
    for (const glm::vec3& e : cases) {
        ExpectNear(Transform::ToEuler(Transform::FromEuler(e)), e, 1e-2f);
    }
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseAndSiblingOrder) {
    World world;
    Transform& a = world.CreateGameObject("a").transform();
    Transform& b = world.CreateGameObject("b").transform();
    a.position({1, 2, 3});
    b.position({5, 0, 0});
    b.localScale(glm::vec3(2.0f));
    a.SetParent(&b, true);
    ExpectNear(a.position(), {1, 2, 3});
    ExpectNear(a.lossyScale(), {1, 1, 1});
    EXPECT_EQ(b.childCount(), 1);

    Transform& c = world.CreateGameObject("c", &b).transform();
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    c.SetSiblingIndex(0);
    EXPECT_EQ(b.GetChild(0), &c);
    EXPECT_EQ(b.Find("a"), &a);

    b.SetParent(&a);  // a cycle is refused
    EXPECT_EQ(b.parent(), nullptr);
}

TEST(TransformTest, DeactivatingAParentDeactivatesTheHierarchy) {
    World world;
    GameObject& p = world.CreateGameObject("p");
    GameObject& c = world.CreateGameObject("c", &p.transform());
    p.SetActive(false);
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    p.SetActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
}

TEST(TransformTest, LookAtFacesTheTarget) {
    World world;
    Transform& t = world.CreateGameObject("t").transform();
    t.position({0, 0, 0});
    t.LookAt({0, 0, -5});
    ExpectNear(t.forward(), {0, 0, -1});
    t.LookAt({3, 0, 0});
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.up(), {0, 1, 0});
}

}  // namespace
}  // namespace engine

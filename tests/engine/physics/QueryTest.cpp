#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

namespace engine::testing {
namespace {

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const auto& c : colliders) {
        names.push_back(c->gameObject().name());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PhysicsTest, MaskedRayIgnoresOtherLayers) {
    Box("near", {0, 0, 2}).layer(Layer("ice"));
    Box("far", {0, 0, 5}).layer(Layer("FaceCollider"));
    const Ray ray({0, 0, -3}, {0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, LayerMask::GetMask({"FaceCollider"})));
    EXPECT_EQ(hit.gameObject->name(), "far");
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.collider.get(), hit.gameObject->GetComponent<BoxCollider>());

    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, LayerMask::kEverything));
    EXPECT_EQ(hit.gameObject->name(), "near");
    EXPECT_FALSE(Physics::Raycast(ray, hit, 4.0f, LayerMask::kEverything));  // too short
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100.0f, LayerMask::GetMask({"Bear", "Ground"})));
    EXPECT_FALSE(hit.collider);
}

TEST_F(PhysicsTest, RayNamesTheColliderItHitsOnAnObjectWithSeveral) {
    GameObject& go = world.CreateGameObject("pair");
    auto& left = go.AddComponent<BoxCollider>();
    left.center({-2, 0, 0});
    auto& right = go.AddComponent<SphereCollider>();
    right.center({2, 0, 0});
    go.transform().localScale({2, 2, 2});  // centres and sizes scale with the object

    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Ray({4, 10, 0}, {0, -1, 0}), hit, 100.0f));
    EXPECT_EQ(hit.collider.get(), &right);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);  // radius 0.5 × 2
    ASSERT_TRUE(physics.Raycast(Ray({-4, 10, 0}, {0, -1, 0}), hit, 100.0f));
    EXPECT_EQ(hit.collider.get(), &left);
    EXPECT_FALSE(physics.Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit, 100.0f));

    const auto all = physics.RaycastAll(Ray({-10, 0, 0}, {1, 0, 0}), 100.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider.get(), &left);
    EXPECT_EQ(all[1].collider.get(), &right);
}

TEST_F(PhysicsTest, OverlapCapsuleFindsExactlyTheBoxesItTouches) {
    // A row of unit boxes along x; the capsule runs along x at height 0.
    for (int i = 0; i < 6; ++i) {
        Box("b" + std::to_string(i), {i * 2.0f, 0, 0});
    }
    Box("above", {4, 0.8f, 0}).transform().localScale({1, 0.2f, 1});  // spans y 0.7..0.9
    Box("aside", {4, 0, 0.58f}, {1, 1, 0.1f});                        // from z 0.53, 0.03 off

    // x 1.9..6.1, radius 0.55: starts inside b1, reaches "aside" (0.53 off), not "above" (0.7)
    // nor b0 and b4 (1.4 off).
    auto found = Physics::OverlapCapsule({1.9f, 0, 0}, {6.1f, 0, 0}, 0.55f);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"aside", "b1", "b2", "b3"}));

    // A thin one inside the row touches the box it runs through only.
    found = Physics::OverlapCapsule({3.0f, 0, 0}, {5.0f, 0, 0}, 0.03f);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"b2"}));

    found = Physics::OverlapCapsule({4, 0, 0}, {4, 1, 0}, 0.03f, LayerMask::GetMask({"ice"}));
    EXPECT_TRUE(found.empty());
    world.FindGameObject("above")->layer(Layer("ice"));
    found = Physics::OverlapCapsule({4, 0, 0}, {4, 1, 0}, 0.03f, LayerMask::GetMask({"ice"}));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"above"}));
}

TEST_F(PhysicsTest, DisabledOrInactiveCollidersLeaveTheQueries) {
    GameObject& go = Box("box", {0, 0, 0});
    const Ray down({0, 5, 0}, {0, -1, 0});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(down, hit, 10.0f));

    go.GetComponent<BoxCollider>()->enabled(false);
    EXPECT_FALSE(physics.Raycast(down, hit, 10.0f));
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 1.0f).empty());
    go.GetComponent<BoxCollider>()->enabled(true);
    EXPECT_TRUE(physics.Raycast(down, hit, 10.0f));

    go.SetActive(false);
    EXPECT_FALSE(physics.Raycast(down, hit, 10.0f));
    go.SetActive(true);
    go.transform().position({0, 0, 3});  // a static collider follows its Transform
    EXPECT_FALSE(physics.Raycast(down, hit, 10.0f));
    EXPECT_TRUE(physics.Raycast(Ray({0, 5, 3}, {0, -1, 0}), hit, 10.0f));
}

TEST_F(PhysicsTest, CapsuleLiesAlongItsDirection) {
    GameObject& go = world.CreateGameObject("capsule");
    auto& capsule = go.AddComponent<CapsuleCollider>();
    capsule.radius(0.25f);
    capsule.height(2.0f);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 10.0f));
    EXPECT_NEAR(hit.point.y, 1.0f, 5e-3f);
    capsule.direction(0);  // rays meet round shapes within a few millimetres
    ASSERT_TRUE(physics.Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 10.0f));
    EXPECT_NEAR(hit.point.y, 0.25f, 5e-3f);
    ASSERT_TRUE(physics.Raycast(Ray({5, 0, 0}, {-1, 0, 0}), hit, 10.0f));
    EXPECT_NEAR(hit.point.x, 1.0f, 5e-3f);
}

// Scale changes after the first build reshape what is there (a melting piece shrinks every
// frame); the queries must see each new size, down to nothing and back.
TEST_F(PhysicsTest, QueriesFollowEveryNewScaleOfEachKindOfShape) {
    struct Case {
        const char* name;
        void (*make)(GameObject&);
        float top;  // height of the top at scale 1
    };
    const Case cases[] = {
        {"sphere", [](GameObject& go) { go.AddComponent<SphereCollider>(); }, 0.5f},
        {"box", [](GameObject& go) { go.AddComponent<BoxCollider>(); }, 0.5f},
        {"capsule",
         [](GameObject& go) {
             auto& c = go.AddComponent<CapsuleCollider>();
             c.radius(0.25f);
             c.height(2.0f);
         },
         1.0f},
        {"off-centre box",
         [](GameObject& go) {
             go.AddComponent<BoxCollider>().center({0, 1, 0});
         },
         1.5f},
        {"two shapes",
         [](GameObject& go) {
             go.AddComponent<BoxCollider>().center({0, 1, 0});
             go.AddComponent<SphereCollider>().center({0, -1, 0});
         },
         1.5f},
        {"kinematic sphere",
         [](GameObject& go) {
             go.AddComponent<SphereCollider>();
             go.AddComponent<Rigidbody>().isKinematic(true);
         },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        PhysicsWorld& p = w.System<PhysicsWorld>();
        GameObject& go = w.CreateGameObject(c.name);
        c.make(go);
        for (const float scale : {1.0f, 2.0f, 0.5f, 0.0f, 1.0f}) {
            SCOPED_TRACE(scale);
            go.transform().localScale(glm::vec3(scale));
            w.Step(0.02f);
            RaycastHit hit;
            const bool touched = p.Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 10.0f);
            if (scale == 0.0f) {
                EXPECT_FALSE(p.Raycast(Ray({0.01f, 5, 0.01f}, {0, -1, 0}), hit, 10.0f));
                continue;
            }
            ASSERT_TRUE(touched);
            EXPECT_NEAR(hit.point.y, c.top * scale, 5e-3f);
        }
    }
}

}  // namespace
}  // namespace engine::testing

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, KinematicBodyMadeDynamicFallsAndLands) {
    // A cage held up without gravity and with its collider off, then released.
    Floor("Ground");
    GameObject& cage = Box("cage", {0, 3, 0});
    auto& rb = cage.AddComponent<Rigidbody>();
    rb.isKinematic(true);
    rb.useGravity(false);
    cage.GetComponent<BoxCollider>()->enabled(false);
    auto& log = cage.AddComponent<ContactLog>();
    Steps(20);
    EXPECT_FLOAT_EQ(cage.transform().position().y, 3.0f);

    rb.isKinematic(false);
    cage.GetComponent<BoxCollider>()->enabled(true);
    Steps(5);
    EXPECT_FLOAT_EQ(cage.transform().position().y, 3.0f);  // dynamic, but still without gravity
    rb.useGravity(true);
    Steps(10);
    EXPECT_LT(cage.transform().position().y, 2.9f);
    EXPECT_LT(rb.velocity().y, -1.0f);
    Steps(100);
    EXPECT_NEAR(cage.transform().position().y, 0.5f, 0.02f);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].otherTag, "Ground");
}

TEST_F(PhysicsTest, FallFollowsGravity) {
    GameObject& ball = world.CreateGameObject("ball");
    ball.AddComponent<SphereCollider>();
    auto& rb = ball.AddComponent<Rigidbody>();
    Steps(50);  // one second
    EXPECT_NEAR(rb.velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(ball.transform().position().y, -0.5f * 9.81f, 0.15f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushes) {
    Floor();
    GameObject& pusher = Box("pusher", {-2, 0.5f, 0});
    pusher.AddComponent<Rigidbody>().isKinematic(true);
    GameObject& crate = FallingBox("crate", {0, 0.5f, 0});
    Steps(10);

    for (int i = 0; i < 50; ++i) {
        pusher.GetComponent<Rigidbody>()->MovePosition(pusher.transform().position() +
                                                       glm::vec3(0.04f, 0, 0));
        world.Step(0.02f);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-5f);  // its Transform, untouched
    EXPECT_FLOAT_EQ(pusher.transform().position().y, 0.5f);
    EXPECT_GT(crate.transform().position().x, 0.9f);  // pushed ahead of it
}

TEST_F(PhysicsTest, VelocityAndImpulseMoveADynamicBody) {
    GameObject& go = Box("box", {0, 0, 0});
    auto& rb = go.AddComponent<Rigidbody>();
    rb.useGravity(false);
    rb.mass(2.0f);
    rb.velocity({1, 0, 0});
    Steps(50);
    EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-3f);
    rb.AddForce({0, 0, 4}, ForceMode::Impulse);  // +2 m/s for 2 kg
    EXPECT_NEAR(rb.velocity().z, 2.0f, 1e-4f);
    rb.constraints(kFreezePositionX);
    Steps(50);
    EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(go.transform().position().z, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, DestroyedBodiesLeaveNothingBehind) {
    Floor();
    std::vector<Ref<GameObject>> boxes;
    for (int i = 0; i < 5; ++i) {
        boxes.emplace_back(FallingBox("box", {i * 1.5f, 0.5f, 0}));
    }
    Steps(5);
    EXPECT_EQ(physics.bodyCount(), 6u);
    for (auto& b : boxes) {
        world.Destroy(b.get());
    }
    Steps(2);
    EXPECT_EQ(physics.bodyCount(), 1u);
    GameObject& parent = FallingBox("parent", {0, 5, 0});
    FallingBox("child", {0, 7, 0}).transform().SetParent(&parent.transform());
    Steps(2);
    world.Destroy(&parent);
    Steps(2);
    EXPECT_EQ(physics.bodyCount(), 1u);
}

}  // namespace
}  // namespace engine::testing

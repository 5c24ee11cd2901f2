#include "engine/physics/BulletMemory.h"

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

// A two-part body that keeps landing on a crowd of boxes and leaving it, so that Bullet makes and
// drops its compound pairs and their child lists each time, takes no new memory after the first
// landing.
TEST_F(PhysicsTest, RepeatedContactsReuseBulletsMemory) {
    Floor();
    for (int i = 0; i < 4; ++i) {
        Box("crate", {static_cast<float>(i) - 1.5f, 0.5f, 0});
    }
    GameObject& bear = world.CreateGameObject("bear");
    bear.AddComponent<BoxCollider>().size({2, 0.5f, 1});
    bear.AddComponent<SphereCollider>().center({0, 0.5f, 0});
    Rigidbody& body = bear.AddComponent<Rigidbody>();
    const auto drop = [&] {
        bear.transform().position({0, 4, 0});
        body.velocity(glm::vec3(0.0f));
        Steps(60);
    };
    drop();
    const BlockPool::Stats first = BulletMemory::Installed().stats();
    EXPECT_GT(first.liveBlocks, 0u);  // the world's own Bullet objects live in the pool
    for (int i = 0; i < 3; ++i) {
        drop();
    }
    const BlockPool::Stats later = BulletMemory::Installed().stats();
    EXPECT_EQ(later.freshBlocks, first.freshBlocks);
    EXPECT_EQ(later.largeBlocks, first.largeBlocks);
}

}  // namespace
}  // namespace engine::testing

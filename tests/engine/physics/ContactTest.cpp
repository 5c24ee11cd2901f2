#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, DroppedBoxReportsOneContactWithTheGroundOnBothSides) {
    auto& floorLog = Floor("Ground").AddComponent<ContactLog>();
    GameObject& box = FallingBox("box", {0, 2, 0});
    auto& boxLog = box.AddComponent<ContactLog>();

    Steps(150);  // falls, bounces to rest, sleeps

    ASSERT_EQ(boxLog.entries.size(), 1u);
    EXPECT_EQ(boxLog.entries[0].other, "floor");
    EXPECT_EQ(boxLog.entries[0].otherTag, "Ground");
    EXPECT_NE(dynamic_cast<BoxCollider*>(boxLog.entries[0].collider.get()), nullptr);
    EXPECT_NEAR(boxLog.entries[0].normal.y, 1.0f, 1e-3f);  // away from the floor

    ASSERT_EQ(floorLog.entries.size(), 1u);
    EXPECT_EQ(floorLog.entries[0].other, "box");
    EXPECT_NEAR(floorLog.entries[0].normal.y, -1.0f, 1e-3f);

    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ContactReportsAgainAfterTheBodiesPartedOnly) {
    Floor();
    GameObject& box = FallingBox("box", {0, 1, 0});
    auto& log = box.AddComponent<ContactLog>();
    Steps(60);
    ASSERT_EQ(log.entries.size(), 1u);

    box.transform().position({0, 3, 0});  // placed by code: parts from the floor, falls again
    Steps(80);
    EXPECT_EQ(log.entries.size(), 2u);

    box.GetComponent<BoxCollider>()->enabled(false);  // falls through
    Steps(30);
    EXPECT_LT(box.transform().position().y, 0.0f);
    EXPECT_EQ(log.entries.size(), 2u);
}

// Destroys the object it hits, or itself, from inside the callback.
struct Destroyer : Component {
    bool destroyOther = true;
    int calls = 0;
    void OnCollisionEnter(const Collision& c) override {
        ++calls;
        world().Destroy(destroyOther ? c.gameObject.get() : &gameObject());
    }
};

TEST_F(PhysicsTest, DestroyingABodyInTheContactCallbackIsSafe) {
    for (bool destroyOther : {true, false}) {
        SCOPED_TRACE(destroyOther ? "destroys the other" : "destroys itself");
        World local;
        PhysicsWorld& phys = local.System<PhysicsWorld>();
        GameObject& floor = local.CreateGameObject("floor");
        floor.transform().position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size({20, 1, 20});
        auto& floorLog = floor.AddComponent<ContactLog>();
        GameObject& box = local.CreateGameObject("box");
        box.transform().position({0, 0.6f, 0});
        box.AddComponent<BoxCollider>();
        box.AddComponent<Rigidbody>();
        auto& d = box.AddComponent<Destroyer>();
        d.destroyOther = destroyOther;
        Ref<GameObject> gone = destroyOther ? Ref<GameObject>(floor) : Ref<GameObject>(box);

        for (int i = 0; i < 30 && gone; ++i) {
            local.Step(0.02f);
        }
        EXPECT_FALSE(gone);
        for (int i = 0; i < 30; ++i) {
            local.Step(0.02f);  // steps and queries after the body went
        }
        for (const RaycastHit& hit : phys.RaycastAll(Ray({0, 5, 0}, {0, -1, 0}), 1000.0f)) {
            EXPECT_EQ(hit.gameObject->name(), destroyOther ? "box" : "floor");
        }
        EXPECT_EQ(phys.bodyCount(), 1u);
        if (!destroyOther) {
            EXPECT_EQ(floorLog.entries.size(), 1u);  // the contact went to both before the flush
        }
    }
}

TEST_F(PhysicsTest, LayersOfTheIgnoreListPassThroughOthersCollide) {
    struct Case {
        const char* falling;
        const char* resting;
        bool collides;
    };
    const Case cases[] = {
        {"ice", "FaceCollider", false},
        {"Drill", "ice", false},
        {"Default", "Ground", true},
        {"Bear", "Ground", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.falling) + " on " + c.resting);
        World local;
        GameObject& floor = local.CreateGameObject("floor");
        floor.layer(Layer(c.resting));
        floor.transform().position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size({20, 1, 20});
        GameObject& box = local.CreateGameObject("box");
        box.layer(Layer(c.falling));
        box.transform().position({0, 1, 0});
        box.AddComponent<BoxCollider>();
        box.AddComponent<Rigidbody>();
        auto& log = box.AddComponent<ContactLog>();
        for (int i = 0; i < 60; ++i) {
            local.Step(0.02f);
        }
        EXPECT_EQ(log.entries.size(), c.collides ? 1u : 0u);
        EXPECT_EQ(box.transform().position().y > 0.0f, c.collides);
    }
}

TEST_F(PhysicsTest, KinematicAndStaticBodiesReportNoContactsWithEachOther) {
    GameObject& wall = Box("wall", {0, 0, 0});
    auto& wallLog = wall.AddComponent<ContactLog>();
    GameObject& mover = Box("mover", {0, 0, 0.5f});
    mover.AddComponent<Rigidbody>().isKinematic(true);
    Steps(10);
    EXPECT_TRUE(wallLog.entries.empty());
}

}  // namespace
}  // namespace engine::testing

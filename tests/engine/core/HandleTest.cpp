#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Thing : Component {};

TEST(HandleTest, ReadsEmptyOnceTheTargetIsDestroyed) {
    World world;
    GameObject& go = world.CreateGameObject("a");
    Thing& thing = go.AddComponent<Thing>();
    Ref<GameObject> goRef = go;
    Ref<Thing> thingRef = thing;
    Ref<Component> baseRef = thingRef;
    EXPECT_EQ(goRef.get(), &go);
    EXPECT_EQ(baseRef.get(), &thing);
    EXPECT_EQ(RefCast<Thing>(baseRef).get(), &thing);

    world.Destroy(&thing);
    world.Step(0.02f);
    EXPECT_FALSE(thingRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(goRef);

    world.Destroy(&go);
    world.Step(0.02f);
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(goRef == nullptr);

    // A new object reusing the freed slot is not the old one.
    GameObject& other = world.CreateGameObject("b");
    EXPECT_FALSE(goRef);
    EXPECT_NE(goRef.get(), &other);
}

struct Sequencer : Component {
    int steps = 0;
    void Start() override { StartCoroutine(Tick()); }
    Co Tick() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

TEST(HandleTest, DestroyingAParentEndsChildrenSequencesAndEmptiesTheirHandles) {
    World world;
    GameObject& parent = world.CreateGameObject("parent");
    GameObject& child = world.CreateGameObject("child", &parent.transform());
    GameObject& grandchild = world.CreateGameObject("grandchild", &child.transform());
    Sequencer& seq = grandchild.AddComponent<Sequencer>();
    Ref<Sequencer> seqRef = seq;
    Ref<GameObject> childRef = child;
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(seq.steps, 2);
    EXPECT_EQ(world.coroutines().size(), 1u);

    world.Destroy(&parent);
    world.Step(0.02f);
    EXPECT_FALSE(seqRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(world.coroutines().size(), 0u);
    world.Step(0.02f);  // nothing resumes into freed memory (ASan watches this)
}

TEST(HandleTest, CacheLookupAfterAComponentIsReplaced) {
    World world;
    GameObject& go = world.CreateGameObject("a");
    EXPECT_EQ(go.GetComponent<Thing>(), nullptr);
    Thing& first = go.AddComponent<Thing>();
    EXPECT_EQ(go.GetComponent<Thing>(), &first);
    world.Destroy(&first);
    EXPECT_EQ(go.GetComponent<Thing>(), nullptr);  // a dying component is not found
    world.Step(0.02f);
    Thing& second = go.AddComponent<Thing>();
    EXPECT_EQ(go.GetComponent<Thing>(), &second);
}

}  // namespace
}  // namespace engine

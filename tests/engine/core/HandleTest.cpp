#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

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
}

TEST(HandleTest, ANewObjectInAFreedSlotIsNotTheOldOne) {
    World world;
    GameObject& first = world.CreateGameObject("first");
    const Ref<GameObject> stale = first;
    const ObjectId old = stale.id();
    world.Destroy(&first);
    world.Step(0.02f);

    // Whatever order the free slots are handed out in, one of these takes the old slot.
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < 64 && (made.empty() || made.back().id().index != old.index); ++i) {
        made.push_back(world.CreateGameObject("next"));
    }
    const Ref<GameObject>& reused = made.back();
    ASSERT_EQ(reused.id().index, old.index);
    EXPECT_NE(reused.id().generation, old.generation);
    EXPECT_FALSE(stale);
    EXPECT_TRUE(reused);
    EXPECT_FALSE(stale == reused);
}

TEST(HandleTest, HandlesCompareByIdentityNotByWhatTheyResolveTo) {
    World world;
    GameObject& a = world.CreateGameObject("a");
    GameObject& b = world.CreateGameObject("b");
    const Ref<GameObject> refA = a;
    const Ref<GameObject> refB = b;
    EXPECT_TRUE(refA == Ref<GameObject>(a));
    EXPECT_FALSE(refA == refB);
    world.Destroy(&a);
    world.Destroy(&b);
    world.Step(0.02f);
    // Both read empty, yet they named two different objects.
    EXPECT_FALSE(refA == refB);
    EXPECT_TRUE(refA == nullptr);
    EXPECT_FALSE(refA == Ref<GameObject>());
    EXPECT_TRUE(Ref<GameObject>() == Ref<GameObject>(nullptr));
}

struct Reader : Component {
    Ref<GameObject> target;
    int updates = 0;
    void Update() override {
        ++updates;
        (void)target->name();
    }
};

#ifdef NDEBUG
TEST(HandleTest, DereferencingAnEmptyHandleIsReportedAndTheFrameGoesOn) {
    World world;
    Reader& faulty = world.CreateGameObject("faulty").AddComponent<Reader>();
    Reader& fine = world.CreateGameObject("fine").AddComponent<Reader>();
    fine.target = world.CreateGameObject("target");
    EXPECT_THROW((void)*faulty.target, EmptyRefError);

    std::vector<std::string> lines;
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    world.Step(0.02f);
    world.Step(0.02f);
    Log::SetSink(previous);
    EXPECT_EQ(faulty.updates, 2);
    EXPECT_EQ(fine.updates, 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("object 'faulty'"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("empty handle to engine::GameObject"), std::string::npos);
}
#else
TEST(HandleTest, DereferencingAnEmptyHandleAssertsInDebugBuilds) {
    EXPECT_DEATH((void)*Ref<GameObject>(), "empty handle");
}
#endif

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

// Timed steps and delays in a running world, and the components of the shared tools.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Utilities/Billboard.h"
#include "Scripts/Utilities/ColliderCleaner.h"
#include "Scripts/Utilities/DebugExtentions.h"
#include "Scripts/Utilities/DisplayTools.h"
#include "Scripts/Utilities/GenericTools.h"
#include "Scripts/Utilities/GizmosFromEveryWhereManager.h"
#include "Scripts/Utilities/Origin.h"
#include "Scripts/Utilities/ShowNormals.h"
#include "Scripts/Utilities/StepActionMono.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugLines.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {

using ::testing::ElementsAre;

class WorldTest : public ::testing::Test {
protected:
    ~WorldTest() override { engine::DebugLines::enabled(false); }
    // Steps until done is set; the number of frames it took, or -1 after `limit`.
    int FramesUntil(const bool& done, float dt, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step(dt);
            if (done) {
                return frame;
            }
        }
        return -1;
    }
    std::span<const engine::DebugLines::Segment> Lines() {
        return world.System<engine::DebugLines>().segments();
    }

    engine::World world;
    engine::GameObject& holder = world.CreateGameObject("Holder");
};

TEST_F(WorldTest, WaitCompleteRunsOnTheFirstFrameAtWhichTheAddedFrameTimesReachTheWait) {
    const struct {
        float wait, dt;
        int frame;  // after arming
    } cases[] = {
        {0.0f, 1.0f / 60, 1},  // the first check, one frame after arming
        {1.0f, 0.25f, 5},      // 0.25, 0.5, 0.75, 1.0 added on frames 1 to 4; seen on frame 5
        {0.5f, 0.25f, 3},
        {0.9f, 0.25f, 5},  // 0.75 is short, so frame 4 still adds: 1.0 is seen on frame 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wait << " s at " << c.dt << " s a frame");
        bool done = false;
        GenericTools::WaitComplete(holder, c.wait, [&] { done = true; });
        EXPECT_EQ(FramesUntil(done, c.dt), c.frame);
    }
}

TEST_F(WorldTest, AFullStepThatFailsAtOnceStartsThenCompletesAndNeverPlays) {
    std::vector<std::string> log;
    auto& step = GenericTools::FullStep(
        holder, [&] { log.push_back("start"); }, [&] { log.push_back("playing"); },
        [] { return false; }, [&] { log.push_back("complete"); }, 0.0f);
    EXPECT_TRUE(log.empty());  // nothing inside the arming
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("start", "complete"));
    EXPECT_TRUE(step.isTriggered);
}

TEST_F(WorldTest, AStepTestsItsConditionEveryIntervalAndEndsWithItsObject) {
    std::vector<int> checks;
    int frame = 0;
    int remaining = 3;
    bool completed = false;
    GenericTools::FullStep(
        holder, nullptr, [&] { checks.push_back(frame); }, [&] { return remaining-- > 0; },
        [&] { completed = true; }, 0.5f);
    for (frame = 1; frame <= 10; ++frame) {
        world.Step(0.25f);
    }
    EXPECT_THAT(checks, ElementsAre(2, 4, 6));
    EXPECT_TRUE(completed);  // at frame 8

    bool ended = false;
    auto& other = world.CreateGameObject("Other");
    GenericTools::WaitComplete(other, 1.0f, [&] { ended = true; });
    world.Step(0.25f);
    world.Destroy(&other);
    EXPECT_EQ(FramesUntil(ended, 0.25f, 10), -1);
}

TEST_F(WorldTest, DelayCompletesAfterItsDurationWhateverHappensToTheCaller) {
    bool done = false;
    auto& caller = world.CreateGameObject("Caller");
    GenericTools::Delay([&] { done = true; }, 0.5f);
    world.Destroy(&caller);
    world.Step(0.25f);
    EXPECT_FALSE(done);
    world.Step(0.25f);
    EXPECT_TRUE(done);
}

TEST_F(WorldTest, ColliderCleanerRemovesTheCollidersOfItsObjectAndActiveChildrenAtOnce) {
    auto& child = world.CreateGameObject("Child", &holder.transform());
    auto& sleeping = world.CreateGameObject("Sleeping", &holder.transform());
    holder.AddComponent<engine::BoxCollider>();
    child.AddComponent<engine::SphereCollider>();
    sleeping.AddComponent<engine::BoxCollider>();
    sleeping.SetActive(false);
    holder.AddComponent<ColliderCleaner>().CleanAllColliders();
    EXPECT_EQ(holder.GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(child.GetComponent<engine::Collider>(), nullptr);
    EXPECT_NE(sleeping.GetComponent<engine::Collider>(), nullptr);
}

TEST_F(WorldTest, BillboardLooksAtTheCameraPositionTurnedHalfWayRoundAtItsOwnHeight) {
    auto& camera = world.CreateGameObject("Camera");
    camera.tag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.transform().position({3, 7, 4});
    holder.transform().position({0, 2, 0});
    holder.AddComponent<Billboard>();
    world.Step(0.1f);
    // Looking at (−3, 2, −4) from (0, 2, 0).
    const glm::vec3 forward = holder.transform().forward();
    EXPECT_NEAR(forward.x, -0.6f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.z, -0.8f, 1e-4f);
}

TEST_F(WorldTest, DebugDrawingShowsOnlyWhileDebugLinesAreOn) {
    holder.transform().position({1, 0, 0});
    holder.AddComponent<Origin>().measure = 2.0f;
    auto& renderer = holder.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Primitives::Box();
    auto& normals = holder.AddComponent<ShowNormals>();
    normals.nx = 2.0f;
    world.Step(0.1f);
    EXPECT_EQ(world.GetSystem<engine::DebugLines>(), nullptr);
    EXPECT_GT(normals.normal_length, 0.0f);  // kept up to date all the same

    engine::DebugLines::enabled(true);
    world.Step(0.1f);
    const int vertices = renderer.mesh->vertexCount();
    ASSERT_EQ(Lines().size(), static_cast<std::size_t>(3 + vertices));
    // The axes first: forward blue, up green, right red, measure long.
    EXPECT_EQ(Lines()[0].to - Lines()[0].from, glm::vec3(0, 0, 2));
    EXPECT_EQ(Lines()[0].color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(Lines()[1].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(Lines()[2].to, glm::vec3(3, 0, 0));
    // Then a red normal from every vertex, scaled by (nx, ny, nz).
    const glm::vec3 n = renderer.mesh->normals()[0] * glm::vec3(2, 1, 1);
    EXPECT_EQ(Lines()[3].from, renderer.mesh->positions()[0] + glm::vec3(1, 0, 0));
    EXPECT_EQ(Lines()[3].to - Lines()[3].from, n);
    EXPECT_FLOAT_EQ(normals.normal_length, glm::length(n));
}

TEST_F(WorldTest, APolygonIsASphereAtEachCornerAndAClosedLoopOfEdges) {
    engine::DebugLines::enabled(true);
    world.Step(0.1f);
    const std::vector<glm::vec3> triangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    DisplayTools::DisplayPolygon(triangle, {1, 1, 0, 1});
    std::vector<std::pair<glm::vec3, glm::vec3>> edges;
    for (const auto& line : Lines()) {
        if (glm::length(line.to - line.from) > 0.1f) {
            edges.emplace_back(line.from, line.to);
        }
    }
    EXPECT_THAT(
        edges, ElementsAre(std::pair(triangle[0], triangle[1]), std::pair(triangle[1], triangle[2]),
                           std::pair(triangle[2], triangle[0])));
    EXPECT_GT(Lines().size(), edges.size());  // and the small spheres
}

TEST_F(WorldTest, TheGizmoManagerIsFoundOrMadeOnceAndItsDrawingsKeepNoCube) {
    using Gizmos = GizmosFromEveryWhereManager;
    DebugExtentions::DrawGreenCube({0, 0, 0});
    EXPECT_EQ(Gizmos::instance(), nullptr);  // green cubes make no manager
    DebugExtentions::DrawRedCube({0, 0, 0});
    ASSERT_NE(Gizmos::instance(), nullptr);
    EXPECT_EQ(Gizmos::instance()->name(), "");
    Gizmos::CreateInstanceIfClassInstanceNotExist();  // one is registered: nothing new
    EXPECT_EQ(world.FindGameObject("__Gizmos__"), nullptr);

    std::vector<std::string> calls;
    Gizmos::gizmosDrawingEvents().gizmoU.Subscribe([&] { calls.push_back("U"); });
    Gizmos::gizmosDrawingEvents().gizmoF.Subscribe([&] { calls.push_back("F"); });
    Gizmos::gizmosDrawingEvents().Invoke();
    EXPECT_THAT(calls, ElementsAre("F", "U"));
    Gizmos::RemoveAllListeners();
    engine::DebugLines::enabled(true);
    world.Step(0.1f);  // the manager invokes the drawings: none, and the cubes were never kept
    EXPECT_THAT(calls, ElementsAre("F", "U"));
    EXPECT_TRUE(Lines().empty());
}

TEST(GizmoManager, WithoutOneInTheSceneAnObjectNamedGizmosIsMade) {
    engine::World world;
    GizmosFromEveryWhereManager::CreateInstanceIfClassInstanceNotExist();
    ASSERT_NE(world.FindGameObject("__Gizmos__"), nullptr);
    EXPECT_EQ(&world.FindGameObject("__Gizmos__")->transform(),
              &GizmosFromEveryWhereManager::instance()->transform());
}

}  // namespace

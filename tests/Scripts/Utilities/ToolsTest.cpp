// The stateless tools: numbers and angles, boxes, integer vectors, normals, lists and random
// points, and the state machine.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Scripts/Utilities/AABBCC.h"
#include "Scripts/Utilities/DefaultState.h"
#include "Scripts/Utilities/GenericTools.h"
#include "Scripts/Utilities/GeometryTools.h"
#include "Scripts/Utilities/MeshTools.h"
#include "Scripts/Utilities/Quillon_MathUtility.h"
#include "Scripts/Utilities/StateMachine.h"
#include "Scripts/Utilities/V2.h"
#include "core/Utilities.h"
#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"

namespace {

using M = Quillon_MathUtility;

TEST(MathUtility, ClampListIndexWrapsIntoTheList) {
    const struct {
        int index, size, expected;
    } cases[] = {{-1, 5, 4}, {7, 5, 2}, {0, 5, 0}, {5, 5, 0}, {-5, 5, 0}, {-6, 5, 4}, {3, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(M::ClampListIndex(c.index, c.size), c.expected) << c.index << " in " << c.size;
    }
}

TEST(MathUtility, RoundValueGoesToTheNearestStepWithHalvesToEven) {
    const struct {
        float value, step;
        int expected;
    } cases[] = {{2.5f, 1, 2},   {3.5f, 1, 4}, {7, 5, 5},        {-2.5f, 1, -2},
                 {12.5f, 5, 10}, {13, 5, 15},  {0.74f, 0.5f, 0}, {1.26f, 0.5f, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(M::RoundValue(c.value, c.step), c.expected) << c.value << " by " << c.step;
    }
}

TEST(MathUtility, NumbersAndAngles) {
    EXPECT_TRUE(M::AreFloatsEqual(1.0f, 1.000001f));
    EXPECT_FALSE(M::AreFloatsEqual(1.0f, 1.0001f));
    EXPECT_FLOAT_EQ(M::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(M::Remap(-1, 0, 1, 0, 10), -10);  // not clamped
    EXPECT_FLOAT_EQ(M::Remap(3, 2, 2, 7, 9), 7);      // an empty source range
    EXPECT_FLOAT_EQ(M::Det2(1, 2, 3, 4), 1 * 4 - 2 * 3);
    EXPECT_FLOAT_EQ(M::AddValueToAverage(2, 5, 2), 3);
    const struct {
        glm::vec3 to;
        float degrees;
    } turns[] = {{{0, 0, 1}, 0}, {{1, 0, 0}, 90}, {{0, 0, -1}, 180}, {{-1, 0, 0}, 270}};
    for (const auto& t : turns) {
        const float angle = M::CalculateAngle({0, 0, 2}, t.to);
        EXPECT_NEAR(std::fmod(angle + 0.001f, 360.0f), t.degrees, 0.01f) << t.degrees;
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
}

TEST(AABBCC, SpansItsPointsAndPrintsItsExtremes) {
    const std::vector<glm::vec3> points{{1, 2, 3}, {-1.5f, 0, 10}, {0.25f, 1, 4}};
    EXPECT_EQ(AABBCC(points).ToString(), "([-1.5, 1], [0, 2], [3, 10])");
    EXPECT_EQ(AABBCC(std::vector<glm::vec3>{{0.1f, 0, 0}}).ToString(),
              "([0.1, 0.1], [0, 0], [0, 0])");
}

TEST(GeometryTools, InsideXZMovesAtMostOneCoordinateInsideTheBox) {
    AABBCC box;
    box.minX = 0, box.maxX = 10, box.minY = -100, box.maxY = 100, box.minZ = 0, box.maxZ = 10;
    const struct {
        const char* what;
        glm::vec3 in, out;
    } cases[] = {
        {"inside", {5, 50, 5}, {5, 50, 5}},
        {"left of the box and behind it: x only", {-3, 1, -3}, {0.5f, 1, -3}},
        {"right of the box and beyond it: x only", {12, 1, 20}, {9.5f, 1, 20}},
        {"behind", {5, 1, -3}, {5, 1, 0.5f}},
        {"beyond", {5, 1, 11}, {5, 1, 9.5f}},
        {"y is never corrected", {5, 500, 5}, {5, 500, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeometryTools::InsideXZ(c.in, box, 0.5f), c.out) << c.what;
    }
}

TEST(V2, ComponentWiseArithmeticAndText) {
    EXPECT_EQ(V2({2, 3}) + V2::one(), V2({3, 4}));
    EXPECT_EQ(V2({2, 3}) - V2::up(), V2({2, 2}));
    EXPECT_EQ(V2({2, 3}) * V2({-1, 4}), V2({-2, 12}));
    EXPECT_EQ(V2::right() + V2::zero(), V2({1, 0}));
    EXPECT_EQ(V2({-7, 12}).ToString(), "(-7, 12)");
}

TEST(MeshTools, RecomputedNormalsPointOutOfABoxAndAddToTheOnesThere) {
    std::shared_ptr<engine::Mesh> box = engine::Primitives::Box();
    engine::Mesh bare = *box;
    bare.normals({});
    MeshTools::CalculateNormalsManaged(bare);
    for (int i = 0; i < bare.vertexCount(); ++i) {
        EXPECT_NEAR(glm::length(bare.normals()[i]), 1.0f, 1e-5f);
        EXPECT_GT(glm::dot(bare.normals()[i], bare.positions()[i]), 0.0f) << "vertex " << i;
    }
    // The box's own (flat) normals are added in, so each stays on its face.
    engine::Mesh flat = *box;
    MeshTools::CalculateNormalsManaged(flat);
    for (int i = 0; i < flat.vertexCount(); ++i) {
        EXPECT_NEAR(glm::dot(flat.normals()[i], box->normals()[i]), 1.0f, 1e-4f) << "vertex " << i;
    }
}

TEST(Utilities, SameWithComparesCountsAndMembership) {
    using L = std::vector<char>;
    const L a{'a'}, aa{'a', 'a'}, ab{'a', 'b'}, ba{'b', 'a'}, abc{'a', 'b', 'c'};
    const struct {
        const L* list;
        const L* target;
        bool same;
    } cases[] = {{&aa, &ab, true},     {&ab, &ba, true},    {&ab, &aa, false},
                 {&a, &ab, false},     {&abc, &ab, false},  {nullptr, nullptr, true},
                 {nullptr, &a, false}, {&a, nullptr, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utilities::SameWith(c.list, c.target), c.same)
            << (c.list ? std::string(c.list->begin(), c.list->end()) : "none") << " / "
            << (c.target ? std::string(c.target->begin(), c.target->end()) : "none");
    }
}

TEST(Utilities, RandomPointOnRangePutsOnePointInEachSectorAwayFromItsEdges) {
    engine::Random::InitState(7);
    for (const int waves : {4, 3, 7}) {
        const int sector = 360 / waves;
        for (int draw = 0; draw < 200; ++draw) {
            const auto points = Utilities::RandomPointOnRange({5, 5, 5}, 2.0f, waves);
            ASSERT_EQ(points.size(), static_cast<std::size_t>(waves));
            for (int i = 0; i < waves; ++i) {
                EXPECT_NEAR(glm::length(points[i]), 2.0f, 1e-4f);
                float degrees = glm::degrees(std::atan2(points[i].x, points[i].y));
                degrees = degrees < 0 ? degrees + 360.0f : degrees;
                EXPECT_GE(degrees, sector * i + 10 - 1e-3f) << waves << " waves, point " << i;
                EXPECT_LE(degrees, sector * (i + 1) - 10 + 1e-3f) << waves << " waves, point " << i;
            }
        }
    }
    EXPECT_TRUE(Utilities::RandomPointOnRange({}, 1.0f, 0).empty());
    EXPECT_NEAR(glm::length(Utilities::RandomPointOnCircle({9, 9, 9}, 3.0f)), 3.0f, 1e-4f);
}

TEST(RandomPicks, AnElementOfTheListOrNoneForAnEmptyOne) {
    const std::vector<int> list{4, 8, 15};
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_TRUE(GenericTools::IsExist(*GenericTools::RandomElement(list), list));
        EXPECT_TRUE(GenericTools::IsExist(*Utilities::Random(list), list));
        const int n = GenericTools::RandomLength(3);
        EXPECT_TRUE(n >= 0 && n < 3) << n;
    }
    EXPECT_EQ(GenericTools::RandomElement(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(Utilities::Random(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(GenericTools::RandomLength(0), 0);
    EXPECT_FALSE(GenericTools::IsExist(16, list));
}

// A state that writes its hooks into a shared log.
struct Logged : DefaultState {
    Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnEnter() override { log_.push_back(name_ + ".enter"); }
    void OnUpdate() override { log_.push_back(name_ + ".update"); }
    void OnExit() override { log_.push_back(name_ + ".exit"); }
    std::vector<std::string>& log_;
    std::string name_;
};
struct Idle : Logged {
    using Logged::Logged;
};
struct Walking : Logged {
    using Logged::Logged;
};
struct Unknown : DefaultState {};

TEST(StateMachine, SwitchesByClassAndCallsEachHookOnlyOnARealChange) {
    std::vector<std::string> log;
    auto idle = std::make_shared<Idle>(log, "idle");
    auto secondIdle = std::make_shared<Idle>(log, "secondIdle");
    auto walking = std::make_shared<Walking>(log, "walking");
    StateMachine machine({idle, secondIdle, walking});
    EXPECT_EQ(machine.GetState<Idle>(), idle);  // the first of a class stays
    EXPECT_EQ(machine.GetState<Unknown>(), nullptr);
    machine.Update();  // no current state
    EXPECT_TRUE(log.empty());

    machine.ChangeState<Idle>();
    machine.ChangeState<Idle>();     // the current state again
    machine.ChangeState<Unknown>();  // not known: nothing
    machine.Update();
    machine.ChangeState<Walking>();
    machine.SetState(nullptr);
    machine.Update();
    EXPECT_THAT(log, ::testing::ElementsAre("idle.enter", "idle.update", "idle.exit",
                                            "walking.enter", "walking.exit"));

    log.clear();
    machine.SetState(secondIdle);  // any state, also one the map does not hold
    EXPECT_THAT(log, ::testing::ElementsAre("secondIdle.enter"));
}

}  // namespace

#include "engine/motion/SplinePath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/SplineFollower.h"

namespace engine::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

glm::vec3 Forward(const glm::quat& q) {
    return q * glm::vec3(0, 0, 1);
}
glm::vec3 Up(const glm::quat& q) {
    return q * glm::vec3(0, 1, 0);
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_LT(glm::length(a - b), tolerance) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                             << b.x << ", " << b.y << ", " << b.z << ")";
}

class SplinePathTest : public ::testing::Test {
protected:
    SplinePath& MakePath(std::vector<glm::vec3> points, bool closed) {
        auto& path = world.CreateGameObject("path").AddComponent<SplinePath>();
        path.points(std::move(points));
        path.closed(closed);
        return path;
    }
    World world;
};

TEST_F(SplinePathTest, StraightPathMeasuresAndClampsDistance) {
    // Uneven spacing: the table, not the control points, decides where a distance lands.
    const SplinePath& path = MakePath({{0, 0, 0}, {0, 0, 2}, {0, 0, 10}}, false);
    EXPECT_NEAR(path.length(), 10.0f, 1e-3f);
    for (float d : {0.0f, 1.0f, 2.5f, 5.0f, 9.0f, 10.0f}) {
        SCOPED_TRACE(d);
        ExpectNear(path.EvaluatePosition(d), {0, 0, d}, 0.02f);
        ExpectNear(Forward(path.EvaluateOrientation(d)), {0, 0, 1}, 1e-3f);
    }
    ExpectNear(path.EvaluatePosition(-3.0f), {0, 0, 0}, 1e-5f);
    ExpectNear(path.EvaluatePosition(25.0f), {0, 0, 10}, 1e-5f);
}

TEST_F(SplinePathTest, CircleOfSixteenPointsHasTheLengthOfACircle) {
    constexpr float r = 3.0f;
    std::vector<glm::vec3> points;
    for (int i = 0; i < 16; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 16.0f;
        points.push_back({r * std::cos(a), 0.0f, r * std::sin(a)});
    }
    const SplinePath& path = MakePath(points, true);
    const float length = path.length();
    EXPECT_NEAR(length, 2.0f * kPi * r, 0.005f * 2.0f * kPi * r);
    for (int i = 0; i < 40; ++i) {
        const float d = length * static_cast<float>(i) / 40.0f;
        const glm::vec3 p = path.EvaluatePosition(d);
        EXPECT_NEAR(glm::length(p), r, 0.01f);
        // Evenly spaced distances make evenly spaced angles.
        EXPECT_NEAR(std::atan2(p.z, p.x), std::remainder(d / r, 2.0f * kPi), 0.01f);
        const glm::quat q = path.EvaluateOrientation(d);
        EXPECT_NEAR(glm::dot(Forward(q), p / r), 0.0f, 0.01f);  // along, not across
        ExpectNear(Up(q), {0, 1, 0}, 1e-3f);
    }
    // Closed paths wrap both ways.
    ExpectNear(path.EvaluatePosition(length + 1.0f), path.EvaluatePosition(1.0f), 1e-3f);
    ExpectNear(path.EvaluatePosition(-1.0f), path.EvaluatePosition(length - 1.0f), 1e-3f);
}

TEST_F(SplinePathTest, MidpointOfASymmetricPathIsItsMiddle) {
    const SplinePath& path = MakePath({{-5, 0, 0}, {0, 0, 5}, {5, 0, 0}}, false);
    const float half = path.length() / 2.0f;
    ExpectNear(path.EvaluatePosition(half), {0, 0, 5}, 1e-3f);
    const glm::quat q = path.EvaluateOrientation(half);
    ExpectNear(Forward(q), {1, 0, 0}, 1e-3f);
    ExpectNear(Up(q), {0, 1, 0}, 1e-3f);
    // Mirror images on either side.
    const glm::vec3 before = path.EvaluatePosition(half - 2.0f);
    const glm::vec3 after = path.EvaluatePosition(half + 2.0f);
    ExpectNear(before, {-after.x, after.y, after.z}, 1e-3f);
}

TEST_F(SplinePathTest, QueriesAreInWorldSpaceAndFollowPointChanges) {
    SplinePath& path = MakePath({{0, 0, 0}, {0, 0, 5}}, false);
    Transform& t = path.transform();
    t.position({10, 0, 0});
    t.eulerAngles({0, 90, 0});
    t.localScale(glm::vec3(2.0f));
    EXPECT_NEAR(path.length(), 10.0f, 1e-3f);
    ExpectNear(path.EvaluatePosition(10.0f), t.TransformPoint({0, 0, 5}), 1e-3f);
    ExpectNear(Forward(path.EvaluateOrientation(4.0f)), t.forward(), 1e-3f);

    path.SetPoint(1, {0, 0, 8});
    EXPECT_NEAR(path.length(), 16.0f, 1e-3f);
    path.AddPoint({0, 0, 9});
    EXPECT_NEAR(path.length(), 18.0f, 1e-3f);
}

TEST_F(SplinePathTest, DegeneratePathsAnswerWithoutFailing) {
    const SplinePath& empty = MakePath({}, true);
    EXPECT_EQ(empty.length(), 0.0f);
    ExpectNear(empty.EvaluatePosition(3.0f), {0, 0, 0}, 1e-6f);
    const SplinePath& one = MakePath({{1, 2, 3}}, false);
    ExpectNear(one.EvaluatePosition(1.0f), {1, 2, 3}, 1e-6f);
    const SplinePath& repeated = MakePath({{0, 0, 0}, {0, 0, 0}, {0, 0, 4}, {0, 0, 4}}, false);
    EXPECT_NEAR(repeated.length(), 4.0f, 1e-3f);
    ExpectNear(Forward(repeated.EvaluateOrientation(0.0f)), {0, 0, 1}, 1e-3f);
    const SplinePath& vertical = MakePath({{0, 0, 0}, {0, 5, 0}}, false);
    const glm::quat q = vertical.EvaluateOrientation(2.0f);
    ExpectNear(Forward(q), {0, 1, 0}, 1e-3f);
    EXPECT_FALSE(std::isnan(q.w));
}

TEST_F(SplinePathTest, FollowerGoesRoundAClosedPathAndStopsAtTheEndOfAnOpenOne) {
    SplinePath& loop = MakePath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
    auto& follower = world.CreateGameObject("fish").AddComponent<SplineFollower>();
    follower.path = &loop;
    follower.speed = loop.length() / 2.0f;  // once round in 2 s
    for (int i = 0; i < 150; ++i) {         // 2.5 s: a round and a quarter
        world.Step(1.0f / 60.0f);
    }
    EXPECT_NEAR(follower.distance, loop.length() / 4.0f, 0.01f);
    ExpectNear(follower.transform().position(), loop.EvaluatePosition(follower.distance), 1e-4f);

    SplinePath& line = MakePath({{0, 0, 0}, {0, 0, 3}}, false);
    follower.path = &line;
    follower.distance = 0.0f;
    follower.speed = 2.0f;
    for (int i = 0; i < 120; ++i) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(follower.atEnd());
    ExpectNear(follower.transform().position(), {0, 0, 3}, 1e-4f);
}

}  // namespace
}  // namespace engine::test

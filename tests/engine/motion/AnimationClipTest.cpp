#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "AnimatorFixture.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/motion/Animation.h"
#include "engine/motion/AnimationProperties.h"
#include "engine/motion/ClipCurve.h"

namespace engine::test {
namespace {

TEST(ClipCurveTest, InterpolationModes) {
    struct Case {
        ClipInterpolation mode;
        float time;
        float expected;
    };
    const Case cases[] = {
        {ClipInterpolation::Linear, -1.0f, 0.0f},   {ClipInterpolation::Linear, 0.5f, 5.0f},
        {ClipInterpolation::Linear, 1.5f, 10.0f},   {ClipInterpolation::Linear, 3.0f, 0.0f},
        {ClipInterpolation::Constant, 0.99f, 0.0f}, {ClipInterpolation::Constant, 1.0f, 10.0f},
        {ClipInterpolation::Constant, 1.9f, 10.0f}, {ClipInterpolation::Smooth, 1.0f, 10.0f},
        {ClipInterpolation::Smooth, 0.1f, 0.235f},  // eases out of a flat first key
    };
    for (const Case& c : cases) {
        const ClipCurve curve = ClipCurve::Scalar({{0, 0}, {1, 10}, {2, 10}, {3, 0}}, c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time).x, c.expected, 1e-4)
            << static_cast<int>(c.mode) << " at " << c.time;
    }
    // Smooth keys blend their neighbours' slopes: no kink at the middle key.
    const ClipCurve smooth = ClipCurve::Scalar({{0, 0}, {1, 1}, {2, 2}}, ClipInterpolation::Smooth);
    const float left = (smooth.Evaluate(1.0f).x - smooth.Evaluate(0.99f).x) / 0.01f;
    const float right = (smooth.Evaluate(1.01f).x - smooth.Evaluate(1.0f).x) / 0.01f;
    EXPECT_NEAR(left, right, 0.05f);
}

TEST(AnimationPropertiesTest, ParsesPropertyNames) {
    struct Case {
        const char* name;
        const char* base;  // nullptr: refused
        int index;
        int channel;
    };
    const Case cases[] = {
        {"localPosition", "localPosition", -1, -1},
        {"localPosition.y", "localPosition", -1, 1},
        {"localEulerAngles.z", "localEulerAngles", -1, 2},
        {"blendShape.3", "blendShape", 3, -1},
        {"material.color", "material.color", -1, -1},
        {"material.color.a", "material.color", -1, 3},
        {"active", "active", -1, -1},
        {"localPosition.w", nullptr, 0, 0},
        {"localScale.q", nullptr, 0, 0},
        {"blendShape", nullptr, 0, 0},
        {"blendShape.x", nullptr, 0, 0},
        {"blendShape.-1", nullptr, 0, 0},
        {"active.x", nullptr, 0, 0},
        {"position", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = AnimationProperties::Instance().Parse(c.name);
        if (!c.base) {
            EXPECT_FALSE(parsed) << c.name;
            continue;
        }
        ASSERT_TRUE(parsed) << c.name;
        EXPECT_EQ(parsed->base, c.base);
        EXPECT_EQ(parsed->index, c.index) << c.name;
        EXPECT_EQ(parsed->channel, c.channel) << c.name;
    }
}

class AnimationClipTest : public AnimatorFixture {};

TEST_F(AnimationClipTest, CurvesDriveChildPathsAndLeaveOtherAxesAlone) {
    GameObject& drill = world.CreateGameObject("Drill", &go.transform());
    GameObject& bit = world.CreateGameObject("Bit", &drill.transform());
    GameObject& cracks = world.CreateGameObject("Cracks", &go.transform());
    cracks.SetActive(false);
    bit.transform().localPosition({7, 0, 3});

    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    EXPECT_TRUE(
        clip->AddCurve("Drill/Bit", "localPosition.y", ClipCurve::Scalar({{0, 0}, {1, -1}})));
    ClipCurve scale(3);
    scale.AddKey(0.0f, glm::vec4(1, 1, 1, 0));
    scale.AddKey(1.0f, glm::vec4(3, 2, 1, 0));
    EXPECT_TRUE(clip->AddCurve("", "localScale", scale));
    ClipCurve turn(3);
    turn.AddKey(0.0f, glm::vec4(0, 0, 0, 0));
    turn.AddKey(1.0f, glm::vec4(0, 90, 0, 0));
    EXPECT_TRUE(clip->AddCurve("Drill", "localEulerAngles", turn));
    // Stepped even when asked to interpolate.
    EXPECT_TRUE(clip->AddCurve("Cracks", "active", ClipCurve::Scalar({{0, 0}, {0.75f, 1}})));
    std::string error;
    EXPECT_FALSE(clip->AddCurve("", "localScale", ClipCurve::Scalar({{0, 1}}), &error));
    EXPECT_NE(error.find("3 value"), std::string::npos) << error;
    EXPECT_FALSE(clip->AddCurve("", "colour", ClipCurve::Scalar({{0, 1}}), &error));

    auto& anim = go.AddComponent<Animation>();
    anim.clip = clip;
    Frames(31);  // the first step shows time 0, then 30 frames advance half a second
    EXPECT_NEAR(bit.transform().localPosition().y, -0.5f, 1e-4);
    EXPECT_EQ(bit.transform().localPosition().x, 7.0f);
    EXPECT_EQ(bit.transform().localPosition().z, 3.0f);
    EXPECT_NEAR(go.transform().localScale().x, 2.0f, 1e-4);
    EXPECT_NEAR(go.transform().localScale().y, 1.5f, 1e-4);
    EXPECT_NEAR(drill.transform().localEulerAngles().y, 45.0f, 1e-3);
    EXPECT_FALSE(cracks.activeSelf());
    Frames(20);
    EXPECT_TRUE(cracks.activeSelf());
}

TEST_F(AnimationClipTest, OneEulerAxisTurnsPastNinetyDegrees) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    EXPECT_TRUE(clip->AddCurve("", "localEulerAngles.x", ClipCurve::Scalar({{0, 0}, {1, 180}})));
    go.AddComponent<Animation>().clip = clip;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        const float angle = 180.0f * static_cast<float>(frame - 1) / 60.0f;
        const glm::quat expected = Transform::FromEuler({angle, 0, 0});
        ASSERT_GT(std::abs(glm::dot(go.transform().localRotation(), expected)), 0.9999f)
            << "at " << angle << " degrees";
    }
}

TEST_F(AnimationClipTest, BlendShapesAndMaterialColourOfThisRendererOnly) {
    GameObject& ring = world.CreateGameObject("Ring", &go.transform());
    auto& skin = ring.AddComponent<SkinnedMeshRenderer>();
    GameObject& other = world.CreateGameObject("Other");
    auto shared = std::make_shared<Material>();
    auto& lamp = go.AddComponent<MeshRenderer>();
    lamp.sharedMaterial(shared);
    auto& neighbour = other.AddComponent<MeshRenderer>();
    neighbour.sharedMaterial(shared);

    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    EXPECT_TRUE(clip->AddCurve("Ring", "blendShape.2", ClipCurve::Scalar({{0, 0}, {1, 100}})));
    EXPECT_TRUE(clip->AddCurve("", "material.color.g", ClipCurve::Scalar({{0, 1}, {1, 0}})));
    auto& anim = go.AddComponent<Animation>();
    anim.clip = clip;
    Frames(31);
    EXPECT_NEAR(skin.GetBlendShapeWeight(2), 50.0f, 1e-3);
    EXPECT_NEAR(lamp.renderMaterial()->color.g, 0.5f, 1e-4);
    EXPECT_EQ(lamp.renderMaterial()->color.r, 1.0f);
    EXPECT_EQ(shared->color, glm::vec4(1.0f));
    EXPECT_EQ(neighbour.renderMaterial()->color, glm::vec4(1.0f));
}

TEST_F(AnimationClipTest, MissingTargetsAreSkipped) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    EXPECT_TRUE(clip->AddCurve("Gone", "localPosition.x", ClipCurve::Scalar({{0, 0}, {1, 1}})));
    EXPECT_TRUE(clip->AddCurve("", "blendShape.0", ClipCurve::Scalar({{0, 0}, {1, 1}})));
    EXPECT_TRUE(clip->AddCurve("", "localPosition.z", ClipCurve::Scalar({{0, 0}, {1, 4}})));
    auto& anim = go.AddComponent<Animation>();
    anim.clip = clip;
    Frames(61);
    EXPECT_FLOAT_EQ(go.transform().localPosition().z, 4.0f);
}

TEST_F(AnimationClipTest, LegacyAnimationPlaysStopsAndPicksClipsByName) {
    auto& anim = go.AddComponent<Animation>();
    anim.clip = Clip("Drop", 1.0f, false, {{1.0f, "Note", std::string("end")}});
    anim.clips = {Clip("Wave", 0.5f, true, {{0.25f, "Hit", {}}})};
    Frames(1);  // played automatically
    EXPECT_TRUE(anim.IsPlaying("Drop"));
    Frames(70);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"end"}));
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 10.0f);  // the last pose stays

    EXPECT_TRUE(anim.Play("Wave"));
    EXPECT_FALSE(anim.Play("Nothing"));
    Frames(61);  // two passes of a looping clip
    EXPECT_TRUE(anim.IsPlaying("Wave"));
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"end", "Hit", "Hit"}));
    anim.Stop();
    const float held = go.transform().localPosition().x;
    Frames(30);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(go.transform().localPosition().x, held);
    EXPECT_EQ(recorder.calls.size(), 3u);

    auto& manual = world.CreateGameObject("manual").AddComponent<Animation>();
    manual.playAutomatically = false;
    manual.clip = Clip("Drop", 1.0f, false);
    Frames(2);
    EXPECT_FALSE(manual.isPlaying());
}

}  // namespace
}  // namespace engine::test

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugLines.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshLoader.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/render/Gl.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

class SceneRenderTest : public RenderFixture {
protected:
    // A camera at the origin looking along +z, a plain background and a light from behind it.
    void LookAlongZ(glm::vec4 background = {0, 0, 0, 1}) {
        GameObject& cam = world.CreateGameObject("Camera");
        cam.tag("MainCamera");
        Camera& camera = cam.AddComponent<Camera>();
        camera.backgroundColor = background;
        GameObject& light = world.CreateGameObject("Light");
        light.AddComponent<Light>();
    }
    MeshRenderer& Box(glm::vec3 at, glm::vec4 color) {
        GameObject& go = world.CreateGameObject("Box");
        go.transform().position(at);
        auto& mr = go.AddComponent<MeshRenderer>();
        mr.mesh = box_;
        mr.material()->color = color;
        return mr;
    }

    std::shared_ptr<Mesh> box_ = Primitives::Box();  // shared, as loaded assets are
};

TEST_F(SceneRenderTest, RedBoxOnGreyFloorUnderSky) {
    ASSERT_TRUE(world.LoadSceneNow("RedBox"));
    const Bitmap shot = Draw();
    const Rgb centre = ColorAt(shot, kScreen.x / 2, kScreen.y / 2);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 40);
    EXPECT_LT(centre.b, 40);
    const Rgb sky = ColorAt(shot, 1, kScreen.y - 2);
    EXPECT_TRUE(Near(sky, {51, 102, 204}, 3)) << sky.r << " " << sky.g << " " << sky.b;
    const Rgb floor = ColorAt(shot, 2, 2);  // lit grey, no tint
    EXPECT_GT(floor.r, 60);
    EXPECT_NEAR(floor.r, floor.g, 3);
    EXPECT_NEAR(floor.g, floor.b, 3);
    if (const char* keep = std::getenv("FF_KEEP_SHOTS")) {
        std::string error;
        shot.WritePng(std::string(keep) + "/RedBox.png", error);
    }
}

// The warm-up draws before a frame's clear and leaves no trace: neither in the picture (a scene
// with opaque, transparent and textured meshes under a sky gradient) nor in the frame's counts.
TEST_F(SceneRenderTest, AWarmUpBeforeAFrameChangesNothingInIt) {
    ASSERT_TRUE(world.LoadSceneNow("RedBox"));
    Camera& camera = *Camera::main();
    camera.clearFlags = CameraClearFlags::SkyGradient;
    camera.skyBottomColor = {1, 0, 0, 1};
    camera.skyTopColor = {0, 0, 1, 1};
    Box({0, 0, 5}, {0, 1, 0, 0.5f}).material()->blend = BlendMode::Transparent;
    const Bitmap plain = Draw();
    const RenderStats counts = stats();
    renderer_->WarmUp();
    const Bitmap warmed = Draw();
    EXPECT_EQ(plain.rgba, warmed.rgba);
    EXPECT_EQ(stats().drawCalls, counts.drawCalls);
    EXPECT_EQ(stats().triangles, counts.triangles);
}

// Drawn at half the pixels per side, the scene is stretched over the whole screen: the same
// picture but for its edges, never a corner of it or a black border.
TEST_F(SceneRenderTest, AtAReducedSceneScaleThePictureStillFillsTheScreen) {
    ASSERT_TRUE(world.LoadSceneNow("RedBox"));
    const Bitmap full = Draw();
    renderer_->sceneScale(0.5f);
    EXPECT_EQ(renderer_->SceneSize(kScreen), glm::ivec2(135, 240));
    const Bitmap half = Draw();
    renderer_->sceneScale(1.0f);
    ASSERT_EQ(half.rgba.size(), full.rgba.size());
    int differing = 0;
    for (int y = 0; y < kScreen.y; ++y) {
        for (int x = 0; x < kScreen.x; ++x) {
            differing += !Near(ColorAt(half, x, y), ColorAt(full, x, y), 40);
        }
    }
    EXPECT_LT(differing, kScreen.x * kScreen.y / 20);
    const Rgb corners[] = {ColorAt(half, 1, kScreen.y - 2), ColorAt(half, kScreen.x - 2, 1)};
    EXPECT_TRUE(Near(corners[0], ColorAt(full, 1, kScreen.y - 2), 3));
    EXPECT_TRUE(Near(corners[1], ColorAt(full, kScreen.x - 2, 1), 3));
}

// A lost context comes back without any of the renderer's objects (here: every name deleted
// behind its back); once told, it makes them again and draws the same frame.
TEST_F(SceneRenderTest, ARestoredContextDrawsTheSameFrameFromObjectsMadeAgain) {
    ASSERT_TRUE(world.LoadSceneNow("RedBox"));
    const Bitmap before = Draw();
    for (GLuint name = 1; name < 4096; ++name) {
        glDeleteBuffers(1, &name);
        glDeleteTextures(1, &name);
        glDeleteVertexArrays(1, &name);
        glDeleteFramebuffers(1, &name);
        glDeleteRenderbuffers(1, &name);
        if (glIsProgram(name)) {
            glDeleteProgram(name);
        }
    }
    glUseProgram(0);
    while (glGetError() != GL_NO_ERROR) {
    }
    renderer_->ContextRestored();
    EXPECT_EQ(Draw().rgba, before.rgba);
    while (glGetError() != GL_NO_ERROR) {  // the old programs' names were no longer there
    }
}

TEST_F(SceneRenderTest, SkyGradientRunsFromBottomToTop) {
    LookAlongZ();
    Camera& camera = *Camera::main();
    camera.clearFlags = CameraClearFlags::SkyGradient;
    camera.skyBottomColor = {1, 0, 0, 1};
    camera.skyTopColor = {0, 0, 1, 1};
    const Bitmap shot = Draw();
    const Rgb bottom = ColorAt(shot, 10, 0);
    const Rgb top = ColorAt(shot, 10, kScreen.y - 1);
    EXPECT_GT(bottom.r, 240);
    EXPECT_LT(bottom.b, 15);
    EXPECT_GT(top.b, 240);
    EXPECT_LT(top.r, 15);
}

TEST_F(SceneRenderTest, BlendShapeWeightChangesThePictureAndUploadsOncePerChange) {
    LookAlongZ();
    // A box whose shape "Tall" stretches it upwards by two units.
    std::shared_ptr<Mesh> mesh = Primitives::Box();
    BlendShape tall{"Tall", {}, {}};
    for (const glm::vec3& p : mesh->positions()) {
        tall.deltaPositions.push_back(p.y > 0 ? glm::vec3(0, 2, 0) : glm::vec3(0));
    }
    ASSERT_TRUE(mesh->AddBlendShape(tall));
    GameObject& go = world.CreateGameObject("Morph");
    go.transform().position({0, -1.5f, 6});
    auto& smr = go.AddComponent<SkinnedMeshRenderer>();
    smr.sharedMesh(mesh);

    const Bitmap flat = Draw();
    const long uploads = stats().meshUploads;
    Draw();
    EXPECT_EQ(stats().meshUploads, uploads) << "unchanged weights must not upload again";

    smr.SetBlendShapeWeight(0, 100.0f);
    const Bitmap stretched = Draw();
    EXPECT_EQ(stats().meshUploads, uploads + 1);
    EXPECT_NE(flat.rgba, stretched.rgba);
    // The top of the stretched box now covers the middle of the screen.
    EXPECT_EQ(ColorAt(flat, kScreen.x / 2, kScreen.y / 2 + 40).r, 0);
    EXPECT_GT(ColorAt(stretched, kScreen.x / 2, kScreen.y / 2 + 40).r, 0);
}

TEST_F(SceneRenderTest, ManyObjectsShareFewDrawCalls) {
    LookAlongZ();
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 at(static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f,
                           30.0f);
        Box(at, i % 2 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1));
    }
    Box({0, 0, 20}, {1, 1, 1, 0.5f}).material()->blend = BlendMode::Transparent;
    Draw();
    EXPECT_EQ(stats().instances, 301);
    EXPECT_LE(stats().drawCalls, 4);
}

// A 24 × 16 sphere of 720 triangles: near, in full; at 7 px of radius, 12 × 6 (120); at 2 px,
// 6 × 4 (36), the two there in one draw. Blend shapes move the authored vertices only, so a
// mesh that has them is drawn in full however far.
TEST_F(SceneRenderTest, SmallRoundMeshesDrawCoarserLevels) {
    LookAlongZ();
    const auto sphere = Primitives::Sphere(0.5f, 24, 16);
    for (const glm::vec3 at :
         {glm::vec3(0, 0, 3), glm::vec3(1, 0, 30), glm::vec3(-2, 0, 100), glm::vec3(2, 0, 100)}) {
        GameObject& go = world.CreateGameObject("Ball");
        go.transform().position(at);
        go.AddComponent<MeshRenderer>().mesh = sphere;
    }
    Draw();
    EXPECT_EQ(stats().triangles, 720 + 120 + 2 * 36);
    EXPECT_EQ(stats().drawCalls, 3);
    const long uploads = stats().meshUploads;
    Draw();
    EXPECT_EQ(stats().meshUploads, uploads) << "levels are made with the first upload only";

    const auto shaped = ParseMesh(R"({"primitive": "sphere", "segments": 24, "rings": 16,
                                      "blendShapes": [{"name": "Big", "radius": 0.6}]})");
    ASSERT_TRUE(shaped);
    GameObject& plain = world.CreateGameObject("Shaped");
    plain.transform().position({0, 1, 100});
    plain.AddComponent<MeshRenderer>().mesh = shaped;
    GameObject& skinned = world.CreateGameObject("Skinned");
    skinned.transform().position({0, -1, 100});
    skinned.AddComponent<SkinnedMeshRenderer>().sharedMesh(shaped);
    Draw();
    EXPECT_EQ(stats().triangles, 720 + 120 + 2 * 36 + 2 * 720);
}

TEST_F(SceneRenderTest, TransparentDrawsBackToFrontOverOpaque) {
    LookAlongZ();
    Box({0, 0, 10}, {0, 0, 1, 1}).transform().localScale(glm::vec3(4));
    MeshRenderer& glass = Box({0, 0, 5}, {1, 0, 0, 0.5f});
    glass.material()->blend = BlendMode::Transparent;
    glass.material()->lit = false;
    const Rgb mixed = ColorAt(Draw(), kScreen.x / 2, kScreen.y / 2);
    EXPECT_NEAR(mixed.r, 128, 8);  // half the red glass
    EXPECT_GT(mixed.b, 10);        // over the blue box behind it
}

TEST_F(SceneRenderTest, ParticlesDrawAsBlendedQuadsInOneCall) {
    LookAlongZ();
    GameObject& go = world.CreateGameObject("Snow");
    go.transform().position({0, 0, 8});
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.startSpeed = 0.0f;
    ps.shapeRadius = 0.01f;
    ps.startSize = 3.0f;
    ps.rateOverTime = 0.0f;
    ps.startColor = {1, 1, 1, 1};
    ps.Emit(20);
    const Bitmap shot = Draw();
    EXPECT_EQ(stats().particles, 20);
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_GT(ColorAt(shot, kScreen.x / 2, kScreen.y / 2).r, 200);
}

TEST_F(SceneRenderTest, OnlyWhatTheCameraCanSeeIsDrawn) {
    LookAlongZ();
    Camera::main()->farClipPlane = 100;
    Box({0, 0, 5}, {1, 0, 0, 1});
    Box({0, 0, -5}, {0, 1, 0, 1});   // behind the camera
    Box({40, 0, 5}, {0, 1, 0, 1});   // far to the right
    Box({0, 0, 500}, {0, 1, 0, 1});  // past the far plane
    // Its centre is out of view, its bounds are not: it must still be drawn.
    Box({12, 0, 10}, {0, 0, 1, 1}).transform().localScale({20, 1, 1});
    Draw();
    EXPECT_EQ(stats().instances, 2);
    EXPECT_EQ(stats().culled, 3);
}

// Lighting and fog are folded into per-vertex colours; each program variant must still give
// texture × colour × light, back faces lit from behind, and the fog colour past the fog's end.
TEST_F(SceneRenderTest, TexturedTwoSidedAndFoggedSurfacesShade) {
    LookAlongZ({0, 0, 0, 1});
    MeshRenderer& textured = Box({-1.5f, 0, 6}, {1, 1, 1, 1});
    textured.material()->texture = "Textures/Amber";
    textured.material()->lit = false;
    // A plane whose front faces away from the camera.
    GameObject& sheet = world.CreateGameObject("Sheet");
    sheet.transform().position({1.5f, 0, 6});
    sheet.transform().eulerAngles({90, 0, 0});
    auto& plane = sheet.AddComponent<MeshRenderer>();
    plane.mesh = Primitives::Plane({2, 2});
    plane.material()->doubleSided = true;
    const Bitmap shot = Draw();
    EXPECT_TRUE(Near(ColorAt(shot, kScreen.x / 2 - 100, kScreen.y / 2), {200, 100, 50}, 4));
    const Rgb back = ColorAt(shot, kScreen.x / 2 + 100, kScreen.y / 2);
    EXPECT_GT(back.r, 60) << "the back of a two-sided plane is drawn and lit";

    Camera& camera = *Camera::main();
    camera.fog = true;
    camera.fogColor = {0, 0.5f, 1, 1};
    camera.fogStart = 1;
    camera.fogEnd = 2;
    const Bitmap fogged = Draw();
    for (const int dx : {-100, 100}) {
        const Rgb c = ColorAt(fogged, kScreen.x / 2 + dx, kScreen.y / 2);
        EXPECT_TRUE(Near(c, {0, 128, 255}, 3)) << dx << ": " << c.r << " " << c.g << " " << c.b;
    }
}

TEST_F(SceneRenderTest, NoCameraClearsToBlack) {
    Box({0, 0, 5}, {1, 0, 0, 1});
    const Bitmap shot = Draw();
    EXPECT_TRUE(Near(ColorAt(shot, kScreen.x / 2, kScreen.y / 2), {0, 0, 0}, 0));
    EXPECT_EQ(stats().drawCalls, 0);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Draws a green cross in front of the camera every frame.
struct DrawsCross : Component {
    void Update() override {
        DebugLines::Line({-1, 0, 5}, {1, 0, 5}, {0, 1, 0, 1});
        DebugLines::Line({0, -1, 5}, {0, 1, 5}, {0, 1, 0, 1});
    }
};

class DebugLineRenderTest : public SceneRenderTest {
protected:
    ~DebugLineRenderTest() override { DebugLines::enabled(false); }
    // The greenest pixel near the centre: a line is one pixel wide.
    static Rgb GreenestNearCentre(const Bitmap& shot) {
        Rgb best{0, 0, 0};
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const Rgb c = ColorAt(shot, kScreen.x / 2 + dx, kScreen.y / 2 + dy);
                best = c.g > best.g ? c : best;
            }
        }
        return best;
    }
};

TEST_F(DebugLineRenderTest, LinesDrawnInAFrameShowOverItsSceneInOneCallAndOnlyInThatFrame) {
    LookAlongZ();
    DebugLines::enabled(true);
    auto& cross = world.CreateGameObject("Cross").AddComponent<DrawsCross>();
    const Bitmap shot = Draw();
    const Rgb centre = GreenestNearCentre(shot);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 40);
    EXPECT_EQ(stats().debugLines, 2);
    const int callsWithLines = stats().drawCalls;

    cross.enabled(false);  // the next frame draws none: last frame's lines are gone
    const Bitmap next = Draw();
    EXPECT_LT(GreenestNearCentre(next).g, 40);
    EXPECT_EQ(stats().debugLines, 0);
    EXPECT_EQ(stats().drawCalls, callsWithLines - 1);
}

TEST_F(DebugLineRenderTest, SwitchedOffNothingIsStoredOrDrawn) {
    LookAlongZ();
    DebugLines::enabled(false);
    world.CreateGameObject("Cross").AddComponent<DrawsCross>();
    const Bitmap shot = Draw();
    EXPECT_EQ(world.GetSystem<DebugLines>(), nullptr);
    EXPECT_LT(GreenestNearCentre(shot).g, 40);
    EXPECT_EQ(stats().debugLines, 0);
}

}  // namespace
}  // namespace engine::testing

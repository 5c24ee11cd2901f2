#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/graphics/MeshLoader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace engine {
namespace {

constexpr const char* kRing = R"({
    // the drilled ring: shape 0 pushes the outer edge out
    "primitive": "ring", "inner": 0.1, "outer": 0.3, "segments": 32,
    "blendShapes": [{"name": "Grow", "outer": 0.6}]
})";

float Radius(const glm::vec3& p) {
    return glm::length(glm::vec2(p.x, p.z));
}

class BlendShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problems;
        mesh = ParseMesh(kRing, &problems);
        ASSERT_TRUE(mesh) << problems;
        renderer = &world.CreateGameObject("Ring").AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh(mesh);
    }

    // Radii of the outer (odd) and inner (even) vertices after evaluation.
    void ExpectRadii(float outer, float inner) {
        const auto positions = renderer->EvaluatePositions();
        ASSERT_EQ(positions.size(), mesh->positions().size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(Radius(positions[i]), i % 2 ? outer : inner, 1e-5f) << "vertex " << i;
        }
    }

    World world;
    std::shared_ptr<Mesh> mesh;
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(BlendShapeTest, WeightMovesOuterEdgeTowardsTheGrownRadius) {
    ASSERT_EQ(mesh->blendShapeCount(), 1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Grow"), 0);
    ExpectRadii(0.3f, 0.1f);
    renderer->SetBlendShapeWeight(0, 100);
    ExpectRadii(0.6f, 0.1f);
    renderer->SetBlendShapeWeight(0, 50);
    ExpectRadii(0.45f, 0.1f);
}

TEST_F(BlendShapeTest, WeightsAreKeptAsSetButEvaluatedWithinRange) {
    renderer->SetBlendShapeWeight(0, 250);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 250);
    ExpectRadii(0.6f, 0.1f);
    renderer->SetBlendShapeWeight(0, -20);
    ExpectRadii(0.3f, 0.1f);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(7), 0);
}

TEST_F(BlendShapeTest, VersionChangesOncePerRealChange) {
    const auto v0 = renderer->weightsVersion();
    renderer->SetBlendShapeWeight(0, 10);
    const auto v1 = renderer->weightsVersion();
    EXPECT_NE(v1, v0);
    renderer->SetBlendShapeWeight(0, 10);
    EXPECT_EQ(renderer->weightsVersion(), v1);
    renderer->SetBlendShapeWeight(3, 10);  // no such shape: ignored
    EXPECT_EQ(renderer->weightsVersion(), v1);
}

TEST_F(BlendShapeTest, BakeMeshMatchesEvaluation) {
    renderer->SetBlendShapeWeight(0, 100);
    const auto baked = renderer->BakeMesh();
    EXPECT_EQ(baked->blendShapeCount(), 0);
    EXPECT_EQ(baked->indices(), mesh->indices());
    EXPECT_NEAR(baked->bounds().max().x, 0.6f, 1e-5f);
}

TEST(MeshLoaderTest, GeometryWithTargetShapeAndComputedNormals) {
    std::string problems;
    const auto mesh = ParseMesh(R"({
        "positions": [[0,0,0], [1,0,0], [0,0,1]],
        "indices": [0, 1, 2],
        "blendShapes": [{"name": "Lift", "positions": [[0,1,0], [1,0,0], [0,0,1]]}]
    })",
                                &problems);
    ASSERT_TRUE(mesh) << problems;
    ASSERT_EQ(mesh->normals().size(), 3u);
    EXPECT_NEAR(mesh->normals()[0].y, 1.0f, 1e-6f);  // this winding faces up
    ASSERT_EQ(mesh->blendShapeCount(), 1);
    EXPECT_EQ(mesh->blendShapes()[0].deltaPositions[0], glm::vec3(0, 1, 0));
    EXPECT_EQ(mesh->blendShapes()[0].deltaPositions[1], glm::vec3(0));
}

TEST(MeshLoaderTest, ProblemsNameTheKeyAndMakeNoMesh) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"primitive": "donut"})", "field 'mesh.primitive': unknown value 'donut' (one of box,"},
        {R"({"primitive": "ring", "outerr": 2})",
         "field 'mesh': unknown key 'outerr' (known: name,"},
        {R"({"primitive": "ring", "outer": "big"})", "outer"},
        {R"({"primitive": "ring", "blendShapes": [{"segments": 8}]})", "segments"},
        {R"({"primitive": "ring", "blendShapes": [{"deltaPositions": [[0,0,0]]}]})", "per vertex"},
        {R"({"positions": [[0,0,0]], "indices": [0, 0, 5]})", "out of range"},
        {R"({"positions": [[0,0,0]], "blendShapes": [{"positions": [[0,0,0]], "deltaPositions": [[0,0,0]]}]})",
         "either"},
        {R"({"primitive": "box", )", "parse"},
        {R"({"primitive": "sphere", "segments": 100000, "rings": 100000})",
         "field 'mesh.segments': at most 1024, not 100000"},
        {R"({"primitive": "plane", "subdivisions": 2147483647})", "subdivisions': at most 1024"},
        {R"({"primitive": "torus", "segments": 1024, "rings": 1024, "blendShapes": [{}, {}]})",
         "field 'mesh.blendShapes': 1050625 vertices in 3 copies, at most 2097152 in all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string problems;
        EXPECT_FALSE(ParseMesh(c.json, &problems));
        EXPECT_NE(problems.find(c.mentions), std::string::npos) << problems;
    }
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/data/CoreTypes.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/engine/system/TempFolder.h"

namespace engine {
namespace {

class GraphicsDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "Meshes");
        std::filesystem::create_directories(root / "Materials");
        Write("Meshes/Ring.json",
              R"({"primitive": "ring", "inner": 0.1, "outer": 0.3, "segments": 8,
                  "blendShapes": [{"name": "Grow", "outer": 0.6}]})");
        Write("Materials/Ice.json", R"({"color": "#336699", "blend": "transparent"})");
        Write("Meshes/Broken.json", R"({"primitive": "ring", "segments": "many"})");
        previousRoot = Resources::Root();
        Resources::SetRoot(root);
        Resources::Clear();
        RegisterCoreTypes(TypeRegistry::Instance());
        RegisterGraphicsTypes(TypeRegistry::Instance());
    }
    void TearDown() override {
        Resources::Clear();
        Resources::SetRoot(previousRoot);
    }
    void Write(const char* path, const char* text) { std::ofstream(root / path) << text; }

    engine::testing::TempFolder folder;  // its own: tests run side by side in separate processes
    std::filesystem::path root = folder.path;
    std::filesystem::path previousRoot;
};

TEST_F(GraphicsDataTest, TemplateConfiguresRenderersFromAssets) {
    World world;
    const auto file = Template::Parse(R"({"name": "Drill", "components": [
        {"type": "SkinnedMeshRenderer", "mesh": "Meshes/Ring", "material": "Materials/Ice",
         "blendShapeWeights": [50]},
        {"type": "ParticleSystem", "rateOverTime": 3, "shape": "Sphere",
         "bursts": [{"time": 0.5, "count": 4}]}]})",
                                      "Drill.json");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->problems().empty()) << file->problems().front();
    GameObject& drill = Instantiate(*file);
    const auto* smr = drill.GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(smr && smr->sharedMesh() && smr->sharedMaterial());
    EXPECT_EQ(smr->sharedMesh()->blendShapeCount(), 1);
    EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(0), 50.0f);
    EXPECT_EQ(smr->sharedMaterial()->blend, BlendMode::Transparent);
    const auto* ps = drill.GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->shape, ParticleShape::Sphere);
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 4);
}

TEST_F(GraphicsDataTest, BrokenMeshFileLoadsAsNothing) {
    EXPECT_FALSE(Resources::Load<Mesh>("Meshes/Broken"));
    EXPECT_TRUE(Resources::Load<Mesh>("Meshes/Ring"));
    EXPECT_EQ(Resources::Load<Mesh>("Meshes/Ring"), Resources::Load<Mesh>("Meshes/Ring"));
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/graphics/MaterialLoader.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {
namespace {

TEST(MaterialTest, ParsesEveryKey) {
    std::string problems;
    const auto m =
        ParseMaterial(R"({"name": "Glow", "color": "#ff000080", "texture": "Textures/Ice",
        "blend": "additive", "lit": false, "doubleSided": true, "emission": [0.5, 0, 0]})",
                      &problems);
    ASSERT_TRUE(m) << problems;
    EXPECT_EQ(m->name, "Glow");
    EXPECT_FLOAT_EQ(m->color.r, 1.0f);
    EXPECT_NEAR(m->color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(m->texture, "Textures/Ice");
    EXPECT_EQ(m->blend, BlendMode::Additive);
    EXPECT_FALSE(m->lit);
    EXPECT_TRUE(m->doubleSided);
    EXPECT_EQ(m->renderQueue(), Material::kTransparentQueue);
    EXPECT_EQ(m->emission, glm::vec3(0.5f, 0, 0));
}

TEST(MaterialTest, ProblemsMakeNoMaterial) {
    for (const char* bad : {R"({"blend": "glass"})", R"({"colour": [1,0,0]})", R"({"lit": 1})"}) {
        std::string problems;
        EXPECT_FALSE(ParseMaterial(bad, &problems)) << bad;
        EXPECT_FALSE(problems.empty());
    }
}

TEST(MaterialTest, SettingAColourChangesOnlyThatRenderer) {
    World world;
    auto shared = std::make_shared<Material>();
    shared->color = {1, 1, 1, 1};
    auto& a = world.CreateGameObject("A").AddComponent<MeshRenderer>();
    auto& b = world.CreateGameObject("B").AddComponent<MeshRenderer>();
    a.sharedMaterial(shared);
    b.sharedMaterial(shared);

    a.material()->color = {0, 1, 0, 1};
    EXPECT_EQ(a.renderMaterial()->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(b.renderMaterial()->color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(shared->color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(a.material().get(), a.material().get());  // one copy, not one per access

    a.material(shared);  // assigning drops the copy
    EXPECT_FALSE(a.hasMaterialInstance());
    EXPECT_EQ(a.renderMaterial(), shared.get());
}

}  // namespace
}  // namespace engine

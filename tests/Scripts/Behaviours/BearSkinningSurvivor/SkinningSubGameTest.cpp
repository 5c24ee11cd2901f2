// The skinning stage on straight paths of known lengths over a skin of fifteen blend shapes:
// a finger already down does not cut, a steady hold lasts the paths' length over the knife
// speed, the sixth path only moves the knife, an open part stops reporting, a release pauses.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/motion/SplinePath.h"
#include "tests/Scripts/Behaviours/BearSkinningSurvivor/BearFixture.h"

namespace {

// Knife speed 1 and cutting speed 60: a part opens after 1.65 s on its path.
constexpr const char* kStage = R"({"name": "Stage",
  "components": [{"type": "SkinningSubGame", "_knifeSpeed": 1, "_cuttingSpeed": 60,
    "_skinnedMeshRenderer": {"ref": "Skin"}, "_knifeObject": {"ref": "Knife"},
    "_cuttingPaths": ["P0", "P1", "P2", "P3", "P4", "P5"]}],
  "children": [
    {"name": "Skin", "components": [{"type": "SkinnedMeshRenderer"}]},
    {"name": "Knife", "active": false},
    {"name": "P0", "components": [{"type": "SplinePath", "points": [[0, 0, 0], [0, 0, 0.5]]}]},
    {"name": "P1", "components": [{"type": "SplinePath", "points": [[1, 0, 0], [1, 0, 1]]}]},
    {"name": "P2", "components": [{"type": "SplinePath", "points": [[2, 0, 0], [2, 0, 2]]}]},
    {"name": "P3", "components": [{"type": "SplinePath", "points": [[3, 0, 0], [3, 0, 0.75]]}]},
    {"name": "P4", "components": [{"type": "SplinePath", "points": [[4, 0, 0], [4, 0, 0.5]]}]},
    {"name": "P5", "components": [{"type": "SplinePath", "points": [[5, 0, 0], [5, 0, 0.6]]}]}]})";

std::shared_ptr<engine::Mesh> FifteenShapes() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->indices({0, 1, 2});
    for (int i = 0; i < 15; ++i) {
        mesh->AddBlendShape({"Shape" + std::to_string(i), std::vector<glm::vec3>(3), {}});
    }
    return mesh;
}

class SkinningSubGameTest : public BearFixture {
protected:
    SkinningSubGameTest() : stage(*Make(kStage).GetComponent<SkinningSubGame>()) {
        skin().sharedMesh(FifteenShapes());
        SkinningSubGame::OnBladeCutPath.Subscribe([this](int path) { cuts.push_back(path); });
        SkinningSubGame::OnSkinningStarted.Subscribe([this] { ++started; });
        stage.OnSubGameFinalized.Subscribe([this](bool success) {
            results.push_back({now(), success});
        });
    }

    engine::SkinnedMeshRenderer& skin() const { return *stage.skinnedMeshRenderer(); }
    float Weight(int shape) const { return skin().GetBlendShapeWeight(shape); }
    int CutsOf(int path) const {
        return static_cast<int>(std::count(cuts.begin(), cuts.end(), path));
    }

    SkinningSubGame& stage;
    std::vector<int> cuts;
    int started = 0;
    std::vector<std::pair<double, bool>> results;
};

TEST_F(SkinningSubGameTest, AFingerAlreadyDownCutsNothingUntilPressedAgain) {
    Press();  // during the delay before the stage: nobody listens yet
    Run(0.5);
    stage.InitializeSubGame();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(stage.knifeObject()->activeSelf());
    EXPECT_EQ(stage.knifeObject()->transform().position(), glm::vec3(0, 0, 0));
    Run(1.0);
    EXPECT_TRUE(cuts.empty());
    EXPECT_FLOAT_EQ(stage.distance(), 0.0f);
    EXPECT_FLOAT_EQ(Weight(0), 0.0f);

    Release();
    Press();
    Step();
    EXPECT_EQ(cuts, std::vector<int>{0});
    EXPECT_NEAR(Weight(0), 60.0f * kDt, 1e-4f);
}

TEST_F(SkinningSubGameTest, AReleasePausesTheKnifeAndTheSkinWhereTheyAre) {
    stage.InitializeSubGame();
    Press();
    Run(0.3);
    Release();
    const float distance = stage.distance();
    const float weight = Weight(0);
    const glm::vec3 knife = stage.knifeObject()->transform().position();
    Run(1.0);
    EXPECT_FLOAT_EQ(stage.distance(), distance);
    EXPECT_FLOAT_EQ(Weight(0), weight);
    EXPECT_EQ(stage.knifeObject()->transform().position(), knife);
    const std::size_t reported = cuts.size();
    Press();
    Step();
    EXPECT_EQ(cuts.size(), reported + 1);
    EXPECT_GT(stage.distance(), distance);
}

TEST_F(SkinningSubGameTest, ASteadyHoldRunsEveryPathAndOnlyTheFirstFiveOpenTheSkin) {
    stage.InitializeSubGame();
    Press();
    const double pressed = now();
    std::vector<glm::vec3> knifeOnTheSixth;
    while (results.empty() && now() < pressed + 10.0) {
        Step();
        if (stage.counter() == 5) {
            knifeOnTheSixth.push_back(stage.knifeObject()->transform().position());
        }
    }
    // 0.5 + 1 + 2 + 0.75 + 0.5 + 0.6 path units at one a second, each path ending on a whole
    // frame; reported as success once.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NEAR(results[0].first - pressed, 5.35 + 3 * kDt, 3 * kDt);
    EXPECT_TRUE(results[0].second);
    EXPECT_TRUE(stage.isFinished());
    EXPECT_FALSE(stage.isCutting());

    // The sixth path moved the knife along it but opened nothing and sent nothing.
    ASSERT_FALSE(knifeOnTheSixth.empty());
    EXPECT_NEAR(knifeOnTheSixth.back().x, 5.0f, 1e-4f);
    EXPECT_GT(knifeOnTheSixth.back().z, 0.4f);
    EXPECT_EQ(CutsOf(5), 0);
    // A path shorter than the opening time leaves its part partly open; the long third path
    // opens its part and stops reporting while the knife is still on it.
    const struct {
        int path;
        float seconds;  // on the path while its part was still closed
    } parts[] = {{0, 0.5f}, {1, 1.0f}, {2, 99.0f / 60.0f}, {3, 0.75f}, {4, 0.5f}};
    for (const auto& p : parts) {
        for (int shape = 3 * p.path; shape < 3 * p.path + 3; ++shape) {
            EXPECT_NEAR(Weight(shape), 60.0f * p.seconds, 60.0f * 1.5f * kDt) << shape;
        }
        EXPECT_NEAR(CutsOf(p.path), p.seconds / kDt, 1.5) << p.path;
    }
    EXPECT_GT(Weight(6), SkinningSubGame::kOpenWeight);
    EXPECT_TRUE(std::is_sorted(cuts.begin(), cuts.end()));

    // The finger stays down after the end: nothing more happens.
    Run(1.0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SkinningSubGameTest, TheStageReportsSuccessWhateverItIsGiven) {
    for (bool given : {true, false}) {
        stage.FinalizeSubGame(given);
    }
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].second);
    EXPECT_TRUE(results[1].second);
}

}  // namespace

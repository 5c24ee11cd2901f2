// The level number and the mini-game's hint on the real game scene, and the in-game panel's
// parts that the level flow switches: each of levels 1 to 5 shows its own hint before the
// first press, the drill slider comes and goes with drilling, the claws go at every start.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"
#include "Scripts/UI/InGamePanel.h"
#include "app/trace/PanelTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/play/GameFixture.h"

namespace {

class LevelHintTest : public GameFixture {
protected:
    // A fresh game with the panels' trace, which the program makes with the world.
    void Begin(std::optional<int> storedLevel = std::nullopt) {
        world.reset();
        panels.reset();
        trace.clear();
        panels.emplace();
        StartGame(storedLevel);
    }
    InGamePanel& panel() { return *world->FindObjectOfType<InGamePanel>(); }
    engine::GameObject& Part(const std::string& path) {
        engine::Transform* found = panel().transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    // The trace's showings or hidings of one panel by its name.
    int PanelCount(const std::string& event, const std::string& panel) const {
        int n = 0;
        for (const TraceLine& line : Events(event)) {
            n += line.fields == "{\"panel\":\"" + panel + "\"}" ? 1 : 0;
        }
        return n;
    }
    std::string Label(const std::string& path) {
        return Part(path).GetComponent<engine::Text>()->text;
    }

    std::optional<PanelTrace> panels;
};

TEST_F(LevelHintTest, EachOfTheFirstFiveLevelsShowsItsNumberAndItsOwnHintBeforeThePress) {
    const struct {
        int level;
        const char* hint;
    } cases[] = {
        {1, "Hold to drill. Keep the needle out of the red."},
        {2, "Press while the ring is green, then hold."},
        {3, "Drag the flame over the ice to thaw the face."},
        {4, "Hold to saw, rub three sides smooth, hold to build."},
        {5, "Tap while the bear stands under the green cage, then hold to skin it."},
    };
    for (const auto& k : cases) {
        Begin(k.level);
        Step(30);
        EXPECT_TRUE(Part("LevelHint").activeInHierarchy()) << k.level;
        EXPECT_TRUE(Part("LevelHint/TapToStart").activeSelf()) << k.level;
        EXPECT_EQ(Label("LevelHint/LevelLabel"), "Level " + std::to_string(k.level));
        EXPECT_EQ(Label("LevelHint/HintLabel"), k.hint) << k.level;
        ASSERT_EQ(Count("HintShown"), 1) << k.level;
        EXPECT_EQ(First("HintShown")->fields,
                  "{\"level\":" + std::to_string(k.level) + ",\"text\":\"" + k.hint + "\"}");
    }
}

TEST_F(LevelHintTest, TheHintLeavesAtTheFirstPressAndNextShowsTheNextOne) {
    Begin();
    Step();
    Press();
    Release();
    Step(2);
    EXPECT_FALSE(Part("LevelHint").activeSelf());
    EXPECT_EQ(Count("HintShown"), 1);
    EXPECT_EQ(Count("HintHidden"), 1);

    Key("c");
    Run(2.0);
    Tap("ButtonNext");
    Step(2);
    EXPECT_TRUE(Part("LevelHint").activeSelf());
    EXPECT_EQ(Label("LevelHint/LevelLabel"), "Level 2");
    EXPECT_FALSE(Part("LevelHint/TapToStart").activeSelf());  // Next starts at once
    ASSERT_EQ(Count("HintShown"), 2);
    EXPECT_NE(Events("HintShown")[1].fields.find("\"level\":2"), std::string::npos);
    Press();  // the first press in play takes it off
    Step();
    Release();
    EXPECT_FALSE(Part("LevelHint").activeSelf());
    EXPECT_EQ(Count("HintHidden"), 2);
}

TEST_F(LevelHintTest, DrillSliderShowsAtTheFirstRecordWithTheMarkerAtTheBottomAndHidesAtTheEnd) {
    Begin();
    Step();
    EXPECT_FALSE(Part("DrillSlider").activeSelf());
    Press();
    Release();
    Step(2);
    ASSERT_EQ(PanelCount("PanelShown", "DrillSlider"), 1);
    EXPECT_TRUE(Part("DrillSlider").activeSelf());
    EXPECT_FALSE(Part("DrillSlider/Danger").activeSelf());
    auto pivotY = [&](const char* path) {
        return Part(path).GetComponent<engine::RectTransform>()->screenPivot().y;
    };
    EXPECT_NEAR(pivotY("DrillSlider/Marker"), pivotY("DrillSlider/BotLimit"), 0.01f);

    Key("space");  // shatters the ice: the game ends and closes its slider
    Run(1.0);
    EXPECT_FALSE(Part("DrillSlider").activeSelf());
    EXPECT_EQ(PanelCount("PanelHidden", "DrillSlider"), 1);
}

TEST_F(LevelHintTest, ClawsAreHiddenAtEveryLevelStartAndRestart) {
    Begin(5);
    Step();
    // The skin bars are filled images, set so by the scene's data.
    EXPECT_EQ(Part("SkinIndicators/Bars/Skin0/Fill").GetComponent<engine::Image>()->type,
              engine::ImageType::Filled);
    BearBehaviour::OnBearAttacked.Raise();
    EXPECT_TRUE(Part("Claws").activeSelf());
    Press();
    Release();
    EXPECT_FALSE(Part("Claws").activeSelf());  // the level start
    BearBehaviour::OnBearAttacked.Raise();
    Key("f");
    Run(2.0);
    EXPECT_TRUE(Part("Claws").activeSelf());  // through the lose panel
    Tap("ButtonRetry");
    Step(2);
    EXPECT_FALSE(Part("Claws").activeSelf());
    EXPECT_EQ(Count("LevelRestarted"), 1);
    EXPECT_EQ(PanelCount("PanelHidden", "FinishPanel"), 1);
    EXPECT_EQ(PanelCount("PanelHidden", "Claws"), 2);
}

}  // namespace

// The in-game panel's handlers on a panel built in code: the drill slider, the polishing side
// buttons, the skin indicators, the claws and the level hint, each driven by the static event
// a mini-game raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"
#include "Scripts/Behaviours/PolishIgloElement.h"
#include "Scripts/Behaviours/PolishIgloStoneSubGame.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "Scripts/UI/InGamePanel.h"
#include "core/InputController.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/TypeInfo.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/GameUiFixture.h"

namespace {

const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 0.7f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

class InGamePanelTest : public GameUiFixture {
protected:
    InGamePanelTest() : panel(Panel<InGamePanel>("InGamePanel")) {
        engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
        registry.Register<InGamePanel>("InGamePanel");
        registry.Register<PolishIgloElement>("PolishIgloElement");
        engine::Transform* root = &panel.transform();

        engine::GameObject& slider = Object("DrillSlider", root, {400, 0}, {80, 800});
        Set("_drillSliderImage", Ref(slider.AddComponent<engine::Image>()));
        Set("_sliderTopLimit", Ref(Limit("TopLimit", slider, 1.0f)));
        Set("_sliderBotLimit", Ref(Limit("BotLimit", slider, 0.0f)));
        marker = &Object("Marker", &slider.transform(), {60, 0}, {60, 40});
        Set("_indicatorImage", Ref(marker->AddComponent<engine::Image>()));
        danger = &Object("Danger", &slider.transform(), {-200, 300}, {200, 80});
        Set("_dangerImage", Ref(danger->AddComponent<engine::Image>()));
        slider.SetActive(false);
        danger->SetActive(false);

        polishing = &Object("Polishing", root, {0, 0}, {1000, 1000});
        const char* sides[] = {"Top", "Right", "Bot", "Left"};
        std::vector<engine::Ref<PolishIgloElement>> elements;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& go =
                Object(std::string("Polish") + sides[i], &polishing->transform(),
                       {i * 250 - 375, 0}, {200, 160});
            go.AddComponent<engine::Image>();
            engine::GameObject& mark = Object("Mark", &go.transform(), {0, 0}, {40, 40});
            marks.push_back(&mark.AddComponent<engine::Image>());
            PolishIgloElement& element = go.AddComponent<PolishIgloElement>();
            SetField(element, "PolishIgloElement", "_igloStoneSides",
                     static_cast<IgloStoneSides>(i));
            SetField(element, "PolishIgloElement", "_indicatorImages",
                     std::vector<engine::Ref<engine::Image>>{marks.back()});
            elements.push_back(&element);
        }
        polishElements = elements;
        Set("_polishIgloElements", elements);
        polishing->SetActive(false);

        skinPanel = &Object("SkinIndicators", root, {0, 800}, {1000, 100});
        std::vector<engine::Ref<engine::Image>> skins;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& bar = Object("Skin" + std::to_string(i), &skinPanel->transform(),
                                             {i * 200 - 400, 0}, {160, 40});
            skins.push_back(&bar.AddComponent<engine::Image>());
            skins.back()->fillAmount(0.3f);  // what an earlier skinning left
        }
        skinIndicators = skins;
        Set("_bearSkinIndicators", skins);
        skinPanel->SetActive(false);

        claws = &Object("Claws", root, {0, 0}, {1080, 1920});
        claws->AddComponent<engine::Image>();
        claws->SetActive(false);

        hint = &Object("LevelHint", root, {0, -500}, {900, 400});
        levelLabel = &Object("LevelLabel", &hint->transform(), {0, 100}, {900, 100})
                          .AddComponent<engine::Text>();
        hintLabel = &Object("HintLabel", &hint->transform(), {0, 0}, {900, 100})
                         .AddComponent<engine::Text>();
        tapToStart = &Object("TapToStart", &hint->transform(), {0, -100}, {900, 100});
        tapToStart->AddComponent<engine::Text>();
        hint->SetActive(false);

        Set("_bearSkinPanel", Ref(*skinPanel));
        Set("_polishIgloPanel", Ref(*polishing));
        Set("_bearClawPanel", Ref(*claws));
        Set("_levelHintPanel", Ref(*hint));
        Set("_levelLabel", Ref(*levelLabel));
        Set("_hintLabel", Ref(*hintLabel));
        Set("_tapToStartLabel", Ref(*tapToStart));

        InGamePanel::OnPartShown.Subscribe(
            [this](std::string_view part) { raised.push_back("PartShown " + std::string(part)); });
        InGamePanel::OnPartHidden.Subscribe(
            [this](std::string_view part) { raised.push_back("PartHidden " + std::string(part)); });
        InGamePanel::OnHintShown.Subscribe([this](int level, const std::string& text) {
            raised.push_back("HintShown " + std::to_string(level) + " " + text);
        });
        InGamePanel::OnHintHidden.Subscribe([this] { raised.push_back("HintHidden -"); });
        ui->InGamePanel = &panel;
        Init();
        Step();
    }

    // Sets a field the way scene data does, through the type's reflection.
    template <class F>
    static void SetField(engine::Component& component, const char* typeName,
                         const std::string& field, const F& value) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName);
        ASSERT_NE(type, nullptr) << typeName;
        const engine::FieldInfo* info = type->FindField(field);
        ASSERT_NE(info, nullptr) << field;
        ASSERT_TRUE(info->Set(component, value)) << field;
    }
    template <class F>
    void Set(const std::string& field, const F& value) {
        SetField(panel, "InGamePanel", field, value);
    }
    template <class T>
    static engine::Ref<T> Ref(T& target) {
        return engine::Ref<T>(&target);
    }
    engine::RectTransform& Limit(const std::string& name, engine::GameObject& slider, float y) {
        engine::GameObject& go = Object(name, &slider.transform(), {0, 0}, {0, 0});
        auto& rt = *go.GetComponent<engine::RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.5f, y};
        return rt;
    }
    float MarkerY() const { return marker->GetComponent<engine::RectTransform>()->screenPivot().y; }
    float LimitY(const char* name) const {
        return marker->parent()
            ->transform()
            .Find(name)
            ->gameObject()
            .GetComponent<engine::RectTransform>()
            ->screenPivot()
            .y;
    }
    void Speed(float turnSpeed) {
        DrillSurvivorGame::OnDrillSurvivorGamePanelDataSent.Raise(
            DrillSurvivorGamePanelData(turnSpeed));
    }
    bool Shown(const engine::GameObject* part) const { return part->activeSelf(); }

    InGamePanel& panel;
    engine::GameObject* marker = nullptr;
    engine::GameObject* danger = nullptr;
    engine::GameObject* polishing = nullptr;
    std::vector<engine::Ref<PolishIgloElement>> polishElements;
    std::vector<engine::Image*> marks;
    engine::GameObject* skinPanel = nullptr;
    std::vector<engine::Ref<engine::Image>> skinIndicators;
    engine::GameObject* claws = nullptr;
    engine::GameObject* hint = nullptr;
    engine::Text* levelLabel = nullptr;
    engine::Text* hintLabel = nullptr;
    engine::GameObject* tapToStart = nullptr;
};

TEST_F(InGamePanelTest, NothingOfTheMiniGamesShowsAtStart) {
    for (const engine::GameObject* part : {marker->parent(), polishing, skinPanel, claws, hint}) {
        EXPECT_FALSE(Shown(part)) << part->name();
    }
}

TEST_F(InGamePanelTest, DrillSliderPlacesTheMarkerAndWarnsOnlyAbovePointEight) {
    const engine::GameObject* slider = marker->parent();
    Speed(0.0f);  // the first record of a drilling game
    EXPECT_TRUE(Shown(slider));
    EXPECT_EQ(Count("PartShown"), 1);
    const float bottom = LimitY("BotLimit");
    const float top = LimitY("TopLimit");
    ASSERT_GT(top, bottom + 100.0f);
    const float markerX = marker->GetComponent<engine::RectTransform>()->screenPivot().x;
    struct Case {
        float speed;
        bool warning;
    };
    for (const Case k : {Case{0.0f, false}, Case{0.5f, false}, Case{0.8f, false},
                         Case{0.8001f, true}, Case{1.0f, true}, Case{0.3f, false}}) {
        Speed(k.speed);
        EXPECT_NEAR(MarkerY(), bottom + (top - bottom) * k.speed, 0.01f) << k.speed;
        EXPECT_FLOAT_EQ(marker->GetComponent<engine::RectTransform>()->screenPivot().x, markerX);
        EXPECT_EQ(Shown(danger), k.warning) << k.speed;
    }
    EXPECT_EQ(Count("PartShown"), 1);  // every record shows it; only the first is news
    DrillSurvivorGame::OnDrillSurvivorGamePanelNeedToClose.Raise();
    EXPECT_FALSE(Shown(slider));
    EXPECT_EQ(Count("PartHidden"), 1);
}

TEST_F(InGamePanelTest, PolishingStartAndEndSwitchThePanelAndEveryElement) {
    PolishIgloStoneSubGame::OnPolishIgleStoneStarted.Raise();
    EXPECT_TRUE(Shown(polishing));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(polishElements[i]->isActive());
        EXPECT_EQ(marks[i]->color, kRed);
    }
    polishElements[1]->ToggleElement(false);  // one side done by the stage
    PolishIgloStoneSubGame::OnPolishIgleStoneEnded.Raise();
    EXPECT_FALSE(Shown(polishing));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(polishElements[i]->isActive()) << i;  // used or not
        EXPECT_EQ(marks[i]->color, kGreen) << i;
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"PanelShown InGamePanel", "PartShown Polishing",
                                                "PartHidden Polishing"}));
}

TEST_F(InGamePanelTest, SideElementReportsEveryFrameWhileActiveAndHeld) {
    std::vector<IgloStoneSides> clicks;
    PolishIgloElement::OnIgloStoneElementClicked.Subscribe(
        [&](PolishIgloElement& element, IgloStoneSides side) {
            EXPECT_EQ(&element, polishElements[side == IgloStoneSides::Bot ? 2 : 0].get());
            clicks.push_back(side);
        });
    PolishIgloStoneSubGame::OnPolishIgleStoneStarted.Raise();
    Step();
    const glm::vec2 bot = polishElements[2]->GetComponent<engine::RectTransform>()->screenPivot();
    Press(bot);  // the press frame counts
    Step(2);
    EXPECT_EQ(clicks, std::vector<IgloStoneSides>(3, IgloStoneSides::Bot));
    Release(bot);
    Step(2);
    EXPECT_EQ(clicks.size(), 3u);

    polishElements[2]->ToggleElement(false);  // done: holding it does nothing
    Press(bot);
    Step(2);
    Release(bot);
    EXPECT_EQ(clicks.size(), 3u);

    // Hidden while held, it hears no release; shown again, it must not report by itself.
    polishElements[2]->ToggleElement(true);
    Press(bot);
    EXPECT_EQ(clicks.size(), 4u);
    PolishIgloStoneSubGame::OnPolishIgleStoneEnded.Raise();
    Release(bot);
    PolishIgloStoneSubGame::OnPolishIgleStoneStarted.Raise();
    Step(3);
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(InGamePanelTest, SkinIndicatorsFillAtStartAndDrainByPath) {
    SkinningSubGame::OnSkinningStarted.Raise();
    EXPECT_TRUE(Shown(skinPanel));
    for (const auto& image : skinIndicators) {
        EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    }
    struct Case {
        int path;
        float rate;
    };
    for (const Case k : {Case{0, 0.8f}, Case{1, 0.85f}, Case{4, 0.85f}}) {
        for (int frame = 0; frame < 30; ++frame) {  // half a second of cutting
            SkinningSubGame::OnBladeCutPath.Raise(k.path);
        }
        EXPECT_FLOAT_EQ(panel.bearSkinIndicatorEraseValue(), k.rate) << k.path;
        EXPECT_NEAR(skinIndicators[static_cast<std::size_t>(k.path)]->fillAmount(),
                    1.0f - k.rate * 0.5f, 1e-4f)
            << k.path;
    }
    EXPECT_FLOAT_EQ(skinIndicators[2]->fillAmount(), 1.0f);
    for (int frame = 0; frame < 120; ++frame) {
        SkinningSubGame::OnBladeCutPath.Raise(0);
    }
    EXPECT_FLOAT_EQ(skinIndicators[0]->fillAmount(), 0.0f);  // clamped, not below
    SkinningSubGame::OnBladeCutPath.Raise(5);                // a path the scene has no bar for
    EXPECT_TRUE(Shown(skinPanel));
    EXPECT_EQ(Count("PartShown"), 1);
    SurvivorGame::OnGameFinalized.Raise();
    EXPECT_FALSE(Shown(skinPanel));  // never left over the next mini-game's view
}

TEST_F(InGamePanelTest, BladeCutShowsTheIndicatorsWithoutRefillingThem) {
    SkinningSubGame::OnBladeCutPath.Raise(3);
    EXPECT_TRUE(Shown(skinPanel));
    EXPECT_NEAR(skinIndicators[3]->fillAmount(), 0.3f - 0.85f * kDt, 1e-5f);
}

TEST_F(InGamePanelTest, ClawsShowOnTheAttackAndGoWhenPlayEnds) {
    BearBehaviour::OnBearAttacked.Raise();
    EXPECT_TRUE(Shown(claws));
    SurvivorGame::OnGameFinalized.Raise();
    EXPECT_FALSE(Shown(claws));
    BearBehaviour::OnBearAttacked.Raise();
    panel.DeactivateSurvivorGamePanels();  // what a level start or restart calls
    EXPECT_FALSE(Shown(claws));
    EXPECT_EQ(Count("PartShown"), 2);
    EXPECT_EQ(Count("PartHidden"), 2);
}

// A level ended by a key in mid-stage never closes its own indicators: play's end does.
TEST_F(InGamePanelTest, EveryIndicatorGoesWhenPlayEnds) {
    const engine::GameObject* slider = marker->parent();
    Speed(0.5f);
    PolishIgloStoneSubGame::OnPolishIgleStoneStarted.Raise();
    SkinningSubGame::OnSkinningStarted.Raise();
    BearBehaviour::OnBearAttacked.Raise();
    SurvivorGame::OnGameFinalized.Raise();
    for (const engine::GameObject* part :
         std::initializer_list<const engine::GameObject*>{slider, polishing, skinPanel, claws}) {
        EXPECT_FALSE(Shown(part)) << part->name();
    }
    EXPECT_EQ(Count("PartHidden"), 4);
}

TEST_F(InGamePanelTest, HintWaitsForTheFirstPressAndGoesWithIt) {
    panel.ShowLevelHint(3, "Hold to drill.", true);
    EXPECT_TRUE(Shown(hint));
    EXPECT_TRUE(Shown(tapToStart));
    EXPECT_EQ(levelLabel->text, "Level 3");
    EXPECT_EQ(hintLabel->text, "Hold to drill.");
    Run(10.0);
    EXPECT_TRUE(Shown(hint));  // waiting has no end

    panel.ShowLevelHint(3, "Hold to drill.", false);  // the first press
    EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(Count("HintShown"), 1);
    EXPECT_EQ(Count("HintHidden"), 1);

    // Started at once: stays until a press in play, or a few seconds at most.
    panel.ShowLevelHint(5, "Tap.", false);
    InputController::OnPressPerformed.Raise();
    EXPECT_FALSE(Shown(hint));
    panel.ShowLevelHint(6, "Hold.", false);
    Run(2.9);
    EXPECT_TRUE(panel.isHintShown());
    Run(0.2);
    EXPECT_FALSE(Shown(hint));

    // Next: a new level, shown at once; a quick finish takes it away before the finish panel.
    panel.ShowLevelHint(4, "", false);
    EXPECT_EQ(levelLabel->text, "Level 4");
    events->LevelCompleted();
    EXPECT_FALSE(Shown(hint));
    Run(4.0);
    EXPECT_EQ(raised, (std::vector<std::string>{
                          "PanelShown InGamePanel", "HintShown 3 Hold to drill.", "HintHidden -",
                          "HintShown 5 Tap.", "HintHidden -", "HintShown 6 Hold.", "HintHidden -",
                          "HintShown 4 ", "HintHidden -"}));
}

TEST_F(InGamePanelTest, DestroyedPanelLeavesEveryEvent) {
    world.DestroyImmediate(&panel.gameObject());
    // Nothing of the panel is reached any more, and nothing fails.
    Speed(0.5f);
    PolishIgloStoneSubGame::OnPolishIgleStoneStarted.Raise();
    SkinningSubGame::OnBladeCutPath.Raise(0);
    BearBehaviour::OnBearAttacked.Raise();
    SurvivorGame::OnGameFinalized.Raise();
    EXPECT_EQ(Count("PartShown"), 0);
    EXPECT_EQ(SurvivorGame::OnGameFinalized.size(), 0u);
    EXPECT_EQ(SkinningSubGame::OnBladeCutPath.size(), 0u);
}

}  // namespace

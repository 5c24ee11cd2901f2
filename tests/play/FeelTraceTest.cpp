// What a player is shown, read from the trace of the bot playing the five mini-games in a row:
// each mini-game and each stage prompts its gesture and the prompt goes with the player's press,
// the finish panel's content follows the result within a moment, and no mini-game's indicators show
// while another mini-game plays.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Behaviours/BearSkinningSurvivor/CageBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/FishingCircleBehaviour.h"
#include "Scripts/Behaviours/PolishIgloElement.h"
#include "Scripts/UI/GuideHand.h"
#include "Scripts/UI/GuidePrompt.h"
#include "Scripts/UI/PressRipple.h"
#include "Scripts/UI/WinBurst.h"
#include "app/bot/AutoPlayer.h"
#include "app/trace/PanelTrace.h"
#include "core/FinishPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/play/GameFixture.h"

namespace {

std::string Field(const std::string& fields, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const std::size_t at = fields.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t from = at + key.size();
    return fields.substr(from, fields.find('"', from) - from);
}

// The mini-game each in-game indicator belongs to.
const std::map<std::string, std::string> kOwners = {
    {"DrillSlider", "DrillSurvivorGame"},
    {"Polishing", "IgloBuildingSurvivorGame"},
    {"SkinIndicators", "BearSkinningSurvivorGame"},
    {"Claws", "BearSkinningSurvivorGame"},
};

constexpr double kContentDelay = 1.2;

struct Round {
    std::string game;
    int guidesShown = 0;
    int guidesHiddenByPress = 0;
    std::set<std::string> guidesOpen;
    std::vector<double> stagesStarted;
    std::set<double> guidesShownAt;
    double finished = -1.0;
    double content = -1.0;
};

class FeelTraceTest : public GameFixture {
protected:
    void SetUp() override { panels.emplace(); }
    void TearDown() override {
        world.reset();
        panels.reset();
    }

    // A new world on the level, started by a press, for one case of a table.
    void PlayAfresh(int level) {
        world.reset();
        trace.clear();
        StartGame(level);
        Step();
        Press();
        Step();
        Release();
    }

    std::optional<PanelTrace> panels;
};

TEST_F(FeelTraceTest, EveryMiniGameGuidesEndsInTimeAndKeepsToItsOwnPanels) {
    StartGame(1);
    auto made = std::make_unique<AutoPlayer>(*world, [this] { return std::optional(now()); });
    AutoPlayer* bot = made.get();
    world->System<engine::Input>().AddSource(std::move(made));
    while (now() < 5 * 60.0 && bot->records().size() < 6) {
        Step();
    }
    ASSERT_GE(bot->records().size(), 5u);

    std::vector<Round> rounds;
    std::set<std::string> partsShown;
    bool isPressed = false;  // a hold may be judged right after its press, while it lasts
    for (const TraceLine& line : trace) {
        if (line.event == "PressPerformed" || line.event == "PressCancelled") {
            isPressed = line.event == "PressPerformed";
        }
        if (line.event == "AreaStarted") {
            rounds.emplace_back().game = Field(line.fields, "miniGame");
            for (const std::string& part : partsShown) {
                EXPECT_EQ(kOwners.at(part), rounds.back().game) << part << " left on at " << line.t;
            }
            continue;
        }
        if (rounds.empty()) {
            continue;
        }
        Round& round = rounds.back();
        const std::string panel = Field(line.fields, "panel");
        const bool isGuide = panel.rfind("Guide", 0) == 0;
        if (line.event == "SubGameStarted") {
            round.stagesStarted.push_back(line.t);
        } else if (line.event == "PanelShown" && isGuide) {
            ++round.guidesShown;
            round.guidesShownAt.insert(line.t);
            round.guidesOpen.insert(panel);
        } else if (line.event == "PanelHidden" && isGuide) {
            EXPECT_EQ(round.guidesOpen.erase(panel), 1u) << panel << " hidden unshown";
            round.guidesHiddenByPress += isPressed ? 1 : 0;
        } else if (line.event == "PanelShown" && kOwners.count(panel)) {
            partsShown.insert(panel);
            EXPECT_EQ(kOwners.at(panel), round.game) << panel << " at " << line.t;
        } else if (line.event == "PanelHidden" && kOwners.count(panel)) {
            partsShown.erase(panel);
        } else if (line.event == "LevelFinished") {
            round.finished = line.t;
        } else if (line.event == "PanelShown" && panel == "WinContent") {
            round.content = line.t;
        }
    }
    ASSERT_GE(rounds.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Round& round = rounds[i];
        SCOPED_TRACE(round.game);
        EXPECT_GE(round.guidesShown, 1);
        EXPECT_GE(round.guidesHiddenByPress, 1);
        EXPECT_TRUE(round.guidesOpen.empty()) << *round.guidesOpen.begin() << " left on";
        for (const double started : round.stagesStarted) {
            EXPECT_EQ(round.guidesShownAt.count(started), 1u) << "no prompt at " << started;
        }
        ASSERT_GE(round.finished, 0.0);
        EXPECT_GE(round.content, round.finished);
        EXPECT_LE(round.content - round.finished, kContentDelay);
    }
}

// Each way to lose says what went wrong on the lose panel; a win after a loss has no reason left.
TEST_F(FeelTraceTest, TheLosePanelSaysWhatWentWrongInEachMiniGame) {
    enum class Fault { ShatterKey, TapAtOnce, LetGoOnTheGreen, DropWithTheBearAway };
    const struct {
        int level;
        Fault fault;
        const char* line;
    } cases[] = {
        {1, Fault::ShatterKey, "Too fast: the ice cracked."},
        {2, Fault::TapAtOnce, "Too early: wait for the green ring."},
        {2, Fault::LetGoOnTheGreen, "You let go too soon."},
        {5, Fault::DropWithTheBearAway, "The cage missed the bear."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        PlayAfresh(k.level);
        Run(0.5);
        const double giveUp = now() + 30.0;
        switch (k.fault) {
            case Fault::ShatterKey:
                Key("space");
                break;
            case Fault::TapAtOnce:
                Press();
                Step();
                Release();
                break;
            case Fault::LetGoOnTheGreen:
                while (Count("FishingCircleGreen") == 0 && now() < giveUp) {
                    Step();
                }
                Press();
                Step(3);
                Release();
                break;
            case Fault::DropWithTheBearAway:
                while (Count("BearAvailabilityChanged") < 2 && now() < giveUp) {
                    Step();  // there and gone again
                }
                Run(2.5);
                Press();
                Step();
                Release();
                break;
        }
        Run(8.0);
        ASSERT_GE(LevelFinishedAt(false), 0.0);
        const engine::Transform* line =
            world->FindObjectOfType<FinishPanel>()->transform().Find("LosePanel/Line");
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->gameObject().activeInHierarchy());
        EXPECT_EQ(line->gameObject().GetComponent<engine::Text>()->text, k.line);
        prefs.DeleteKey("CurrentLevelId");
    }
}

// A win bursts at once, while the panel waits for its content; the title springs in with the
// content; Next starts the next level on a clear view. A loss bursts nothing.
TEST_F(FeelTraceTest, AWinBurstsUntilTheNextLevelAndItsTitleSpringsIn) {
    StartGame(3);
    Step();
    Press();
    Step();
    Release();
    const engine::Transform& finish = *world->FindObjectOfType<WinBurst>()->transform().Find(
        "FinishPanel");  // the panel is hidden until the level ends
    const engine::GameObject& burst = finish.Find("Burst")->gameObject();
    const engine::Transform& title = *finish.Find("WinPanel/Band");
    EXPECT_FALSE(burst.activeInHierarchy());
    Key("c");
    Step();
    EXPECT_TRUE(burst.activeInHierarchy());
    while (!finish.Find("WinPanel")->gameObject().activeSelf()) {
        Step();
        ASSERT_LT(now(), 10.0);
    }
    Step(3);
    EXPECT_LT(title.localScale().x, 0.9f);  // on its way in
    Run(0.6);
    EXPECT_FLOAT_EQ(title.localScale().x, 1.0f);
    Tap("ButtonNext");
    Step(2);
    EXPECT_FALSE(burst.activeInHierarchy());

    Press();
    Step();
    Release();
    Key("f");
    Run(2.0);
    EXPECT_FALSE(burst.activeInHierarchy());
}

// A prompt goes only with the press its stage asks for: on its target, while its cue is green.
// A wrong one leaves it up; the right one takes it down with the press.
TEST_F(FeelTraceTest, APromptStaysForAWrongPressAndGoesWithTheRightOne) {
    enum class Wait { Nothing, RingGreen, CageRed, CageGreen };
    const struct {
        int level;
        const char* panel;
        Wait wait;
        bool onTarget;
        bool hides;
    } cases[] = {
        {1, "GuideHold", Wait::Nothing, false, false},
        {1, "GuideHold", Wait::Nothing, true, true},
        {2, "GuidePressRing", Wait::RingGreen, false, false},
        {2, "GuidePressRing", Wait::RingGreen, true, true},
        {5, "GuideTapCage", Wait::CageRed, true, false},
        {5, "GuideTapCage", Wait::CageGreen, true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.panel) + (k.hides ? " right" : " wrong"));
        PlayAfresh(k.level);
        Run(0.3);
        const GuidePrompt* prompt = nullptr;
        for (const GuidePrompt* each : world->FindObjectsOfType<GuidePrompt>()) {
            prompt = each->panelName() == k.panel ? each : prompt;
        }
        ASSERT_NE(prompt, nullptr);
        const double giveUp = now() + 30.0;
        auto ready = [&] {
            const auto* ring = world->FindObjectOfType<FishingCircleBehaviour>();
            const auto* cage = world->FindObjectOfType<CageBehaviour>();
            switch (k.wait) {
                case Wait::RingGreen:
                    return ring && ring->IsGreen;
                case Wait::CageRed:
                    return cage && !cage->isOutlineGreen();
                case Wait::CageGreen:
                    return cage && cage->isOutlineGreen();
                case Wait::Nothing:
                    break;
            }
            return true;
        };
        while (!(prompt->isShown() && ready()) && now() < giveUp) {
            Step();
        }
        ASSERT_TRUE(prompt->isShown());
        const glm::vec2 screen = engine::UiScreenSize(*world);
        Press(k.onTarget ? prompt->ScreenPoint(screen) : glm::vec2(40.0f, 40.0f));
        EXPECT_EQ(prompt->isShown(), !k.hides);
        Release();
        prefs.DeleteKey("CurrentLevelId");
    }
}

// A press that does nothing ripples where it landed (between two stages, beside the buttons a
// stage is played on); a press that plays does not.
TEST_F(FeelTraceTest, APressThatDoesNothingRipplesAndAPressThatPlaysDoesNot) {
    StartGame(4);
    Step();
    Press();  // starts the level
    Step();
    Release();
    Step();
    const PressRipple& ripple = *world->FindObjectOfType<PressRipple>();
    Press({300, 700});  // saws
    Step();
    EXPECT_FALSE(ripple.isRippling());
    while (Count("SubGameFinalized") == 0 && now() < 20.0) {
        Step();
    }
    Release();
    Run(0.5);
    Press({300, 700});
    Step();
    Release();
    EXPECT_TRUE(ripple.isRippling());
    Run(1.0);
    EXPECT_FALSE(ripple.isRippling());

    // Polishing is done on its side buttons: a press beside them ripples and keeps the prompt,
    // a press on a red side does neither.
    while (Count("SubGameStarted") < 2 && now() < 30.0) {
        Step();
    }
    Step();
    const GuidePrompt* prompt = nullptr;
    for (const GuidePrompt* each : world->FindObjectsOfType<GuidePrompt>()) {
        prompt = each->panelName() == "GuideHoldSide" ? each : prompt;
    }
    ASSERT_TRUE(prompt && prompt->isShown());
    Press({40, 40});
    EXPECT_TRUE(ripple.isRippling());
    EXPECT_TRUE(prompt->isShown());
    Release();
    Run(1.0);
    const PolishIgloElement* side = nullptr;
    for (const PolishIgloElement* each : world->FindObjectsOfType<PolishIgloElement>()) {
        side = each->isActive() ? each : side;
    }
    ASSERT_NE(side, nullptr);
    Press(side->gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    EXPECT_FALSE(ripple.isRippling());
    EXPECT_FALSE(prompt->isShown());
    Release();
}

TEST_F(FeelTraceTest, APromptsLabelShowsWholeWhereverItsHandIs) {
    // On a narrow screen the label beside the flame's hand is nearly as wide as the screen, so
    // wherever the hand strokes, the label would stick out at a side unless it slides along.
    StartGame(3);
    world->System<engine::Input>().SetScreenSize({800, 1920});
    Step();
    Press({400, 600});
    Step();
    Release();
    const GuideHand& hand = *world->FindObjectOfType<GuideHand>();
    while (!hand.prompt() && now() < 5.0) {
        Step();
    }
    ASSERT_TRUE(hand.prompt());
    const engine::Transform* label = hand.transform().Find("Hand/Label");
    ASSERT_NE(label, nullptr);
    const glm::vec2 screen = engine::UiScreenSize(*world);
    for (int frame = 0; frame < 150; ++frame) {  // two strokes
        Step();
        const engine::UiRect rect = engine::PlaceUiObject(label->gameObject(), screen).rect;
        ASSERT_GE(rect.min.x, 0.0f) << frame;
        ASSERT_LE(rect.max.x, screen.x) << frame;
    }
}

}  // namespace

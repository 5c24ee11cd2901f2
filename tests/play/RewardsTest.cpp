// The reward loop with the real game scene: diamonds from a win, the wardrobe's colourways bought
// and worn, and the rewarded video on the win content through a test adapter.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Behaviours/LevelBehaviour.h"
#include "Scripts/Rewards/GearColourways.h"
#include "Scripts/Rewards/GearItem.h"
#include "Scripts/Rewards/LevelReward.h"
#include "core/AmountDisplay.h"
#include "core/DiamondPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdEnvironment.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/Kalder.h"
#include "tests/play/GameFixture.h"
#include "tests/sdk/ads/TestMediation.h"

namespace {

class RewardsTest : public GameFixture {
protected:
    int Stored() const { return prefs.GetInt("DiamondAmount", 0); }
    std::string Counter() const {
        return world->FindObjectOfType<DiamondPanel>()->amountDisplay->textComp->text;
    }
    bool CounterShown() const {
        const DiamondPanel* panel = world->FindObjectOfType<DiamondPanel>();
        return panel->gameObject().activeSelf() &&
               panel->gameObject().GetComponent<engine::CanvasGroup>()->alpha() > 0.5f;
    }
    // An object of the canvas by its path there, active or not.
    engine::GameObject* Object(const std::string& path) const {
        engine::Transform* found = world->FindGameObject("Canvas")->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? &found->gameObject() : nullptr;
    }
    // Starts the game and plays its first level to the end with a debug key.
    void PlayToEnd(const char* key, std::optional<int> level = std::nullopt) {
        StartGame(level);
        Step();
        Press();
        Release();
        Key(key);
    }
    // Steps until the event has been traced, at most `seconds`.
    bool RunUntil(const std::string& event, double seconds) {
        for (int frame = 0; frame < seconds / kDt && !First(event); ++frame) {
            Step();
        }
        return First(event) != nullptr;
    }
    // The colour every live parka renderer of the survivor draws with, one entry per distinct
    // colour; the scenery's (the tent's cloth) are apart.
    std::set<std::vector<float>> ParkaColours(int* renderers = nullptr,
                                              bool scenery = false) const {
        const auto parka = engine::Resources::Load<engine::Material>("Materials/Parka");
        std::set<std::vector<float>> colours;
        int n = 0;
        for (const auto* r : world->FindObjectsOfType<engine::MeshRenderer>()) {
            const bool inScenery =
                r->transform().root()->gameObject().name() == std::string("Surroundings");
            if (r->sharedMaterial() == parka && r->gameObject().activeInHierarchy() &&
                inScenery == scenery) {
                const glm::vec4 c = r->renderMaterial()->color;
                colours.insert({c.r, c.g, c.b});
                ++n;
            }
        }
        if (renderers) {
            *renderers = n;
        }
        return colours;
    }
    std::vector<float> ColourwayParka(int handType) const {
        const glm::vec4 c = world->FindObjectOfType<GearColourways>()->Find(handType)->parka;
        return {c.r, c.g, c.b};
    }
};

TEST_F(RewardsTest, AFreshInstallShowsTheScenesZeroOnTheFirstScreenAndHidesItInPlay) {
    StartGame();
    Step();
    EXPECT_EQ(Counter(), "0");  // the scene's text: the counter itself would write 0 as nothing
    EXPECT_TRUE(CounterShown());
    EXPECT_TRUE(Object("InGamePanel/ButtonWardrobe")->activeInHierarchy());
    Press();
    Release();
    EXPECT_FALSE(CounterShown());
    EXPECT_FALSE(Object("InGamePanel/ButtonWardrobe")->activeSelf());
}

TEST_F(RewardsTest, AStoredTotalIsOnTheCounterFromTheStart) {
    prefs.SetInt("DiamondAmount", 1234);
    StartGame();
    Step();
    EXPECT_EQ(Counter(), "1,234");
}

// Five levels make a round; each round after the first adds 5 to a win's 10.
TEST_F(RewardsTest, AWinGivesItsRoundsDiamondsStoredWholeWhileTheCounterCountsUp) {
    const std::pair<int, int> cases[] = {{1, 10}, {5, 10}, {6, 15}, {12, 20}, {30, 35}};
    for (const auto& [level, amount] : cases) {
        SCOPED_TRACE(level);
        trace.clear();
        prefs.DeleteAll();
        prefs.SetInt("DiamondAmount", 7);
        PlayToEnd("c", level);
        ASSERT_TRUE(RunUntil("DiamondsAwarded", 3.0));
        const std::string expected = "{\"amount\":" + std::to_string(amount) +
                                     ",\"total\":" + std::to_string(7 + amount) + "}";
        EXPECT_EQ(First("DiamondsAwarded")->fields, expected);
        EXPECT_TRUE(CounterShown());
        std::set<std::string> shown;
        for (int frame = 0; frame < 80; ++frame) {
            EXPECT_EQ(Stored(), 7 + amount);
            shown.insert(Counter());
            Step();
        }
        EXPECT_GT(shown.size(), 2u);  // it counted
        EXPECT_EQ(Counter(), std::to_string(7 + amount));
        Run(3.0);
        EXPECT_EQ(Count("DiamondsAwarded"), 1);
        EXPECT_EQ(Stored(), 7 + amount);
        world.reset();
    }
}

TEST_F(RewardsTest, ALevelTemplatesOwnRewardTakesThePlaceOfItsRounds) {
    StartGame(1);
    Step();  // the level is made at the start
    world->FindObjectOfType<LevelBehaviour>()->gameObject().AddComponent<LevelReward>().diamonds =
        40;
    Press();
    Release();
    Key("c");
    ASSERT_TRUE(RunUntil("DiamondsAwarded", 3.0));
    EXPECT_EQ(First("DiamondsAwarded")->fields, "{\"amount\":40,\"total\":40}");
}

TEST_F(RewardsTest, ALossGivesNothing) {
    prefs.SetInt("DiamondAmount", 7);
    PlayToEnd("f");
    Run(4.0);
    EXPECT_TRUE(Object("FinishPanel/LosePanel")->activeSelf());
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(Count("DiamondsAwarded"), 0);
    EXPECT_EQ(Count("AddDiamond"), 0);
    EXPECT_EQ(Stored(), 7);
}

TEST_F(RewardsTest, NextAfterAWinGivesTheNextWinItsOwnAward) {
    PlayToEnd("c", 5);
    ASSERT_TRUE(RunUntil("DiamondsAwarded", 3.0));
    Run(1.5);
    Tap("ButtonNext");  // level 6: the second round
    Key("c");
    Run(3.0);
    const auto awarded = Events("DiamondsAwarded");
    ASSERT_EQ(awarded.size(), 2u);
    EXPECT_EQ(awarded[1].fields, "{\"amount\":15,\"total\":25}");
    EXPECT_EQ(Stored(), 25);
}

TEST_F(RewardsTest, BuyingAColourwaySpendsItsPriceAndTheNextLevelsHandsWearIt) {
    prefs.SetInt("DiamondAmount", 100);
    StartGame();
    Step();
    int figure = 0;
    EXPECT_EQ(ParkaColours(&figure), std::set{ColourwayParka(1)});
    EXPECT_GE(figure, 1);  // the first screen's figure

    Tap("ButtonWardrobe");
    EXPECT_TRUE(CounterShown());
    Tap("Item3");  // Spruce, 60
    EXPECT_EQ(Stored(), 40);
    EXPECT_EQ(prefs.GetInt("CurrentHandType", 1), 3);
    EXPECT_EQ(First("DiamondsSpent")->fields, "{\"amount\":60,\"total\":40,\"item\":\"Spruce\"}");
    EXPECT_EQ(First("GearChosen")->fields, "{\"handType\":3}");
    EXPECT_EQ(Object("DiamondPanel/Minus")->GetComponent<engine::Text>()->text, "-60");
    EXPECT_EQ(ParkaColours(), std::set{ColourwayParka(3)});  // the figure at once
    int tent = 0;
    EXPECT_EQ(ParkaColours(&tent, true), std::set{ColourwayParka(1)});
    EXPECT_GE(tent, 1);
    EXPECT_EQ(Object("WardrobePanel/Card/Item3")->GetComponent<GearItem>()->state(),
              GearItem::State::Worn);

    // Back to one owned: worn again for nothing.
    Tap("Item1");
    Tap("Item3");
    EXPECT_EQ(Stored(), 40);
    EXPECT_EQ(Count("DiamondsSpent"), 1);
    EXPECT_EQ(Count("GearChosen"), 3);
    Tap("CloseButton");

    // A new game starts in it, and the drilling hands wear it too.
    world.reset();
    trace.clear();
    StartGame();
    Step();
    EXPECT_EQ(ParkaColours(), std::set{ColourwayParka(3)});
    Press();
    Release();
    Step(3);
    int worn = 0;
    EXPECT_EQ(ParkaColours(&worn), std::set{ColourwayParka(3)});
    EXPECT_GT(worn, figure);  // the mittens and sleeves of the mini-game as well
    EXPECT_EQ(Counter(), "40");
}

TEST_F(RewardsTest, APriceAboveTheTotalIsRefusedWithTheReasonAndNothingSpent) {
    prefs.SetInt("DiamondAmount", 20);
    StartGame();
    Step();
    Tap("ButtonWardrobe");
    Tap("Item3");
    EXPECT_EQ(Stored(), 20);
    EXPECT_FALSE(prefs.HasKey("CurrentHandType"));
    EXPECT_FALSE(prefs.HasKey("OwnedHandTypes"));
    EXPECT_EQ(Count("DiamondsSpent") + Count("GearChosen") + Count("AddDiamond"), 0);
    const GearItem& item = *Object("WardrobePanel/Card/Item3")->GetComponent<GearItem>();
    EXPECT_EQ(item.state(), GearItem::State::Refused);
    EXPECT_EQ(item.Status->text, "NEED 40 MORE");
    EXPECT_EQ(ParkaColours(), std::set{ColourwayParka(1)});
}

// The win content's rewarded video with the facade on a test adapter.
class RewardedTest : public RewardsTest {
protected:
    // Online, every kind of ad switched on.
    struct Environment : AdEnvironment {
        bool Online() const override { return true; }
        bool BannerAdEnabled() const override { return true; }
        bool RewardedAdEnabled() const override { return true; }
        bool InterstitialAdEnabled() const override { return true; }
    };

    ~RewardedTest() override { AdManager::Environment(nullptr); }

    // The SDK object of the start-up scene, the ad manager, and a level won.
    void WinWithAds(bool videoReady) {
        StartGame();
        AdManager::Environment(
            &environment);  // in place of the application's, which loading installs
        adapter = nullptr;
        // Chosen with each world: a world's end forgets it.
        if (testAdapter) {
            Kalder::UseAdapter([this](engine::GameObject& on) -> engine::Component* {
                adapter = &on.AddComponent<TestMediation>();
                return adapter;
            });
        }
        engine::GameObject& sdk = world->CreateGameObject("OrvantaSDK");
        world->DontDestroyOnLoad(sdk);
        sdk.AddComponent<Kalder>();
        Step();
        AdManager::Instance();
        Step();
        if (adapter && videoReady) {
            adapter->rewardedReady = true;
            adapter->Events().IOnRewardedReady.Raise("test", 1.0);
        }
        Press();
        Release();
        Key("c");
        ASSERT_TRUE(RunUntil("DiamondsAwarded", 3.0));
        Run(1.5);  // the count-up's end
    }
    bool Offered() const {
        return Object("FinishPanel/WinPanel/ButtonTriple")->activeInHierarchy();
    }
    float NextX() const {
        return Object("FinishPanel/WinPanel/ButtonNext")
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition.x;
    }
    int Granted() const { return Count("RewardGranted"); }

    Environment environment;
    bool testAdapter = true;  // else the shipped one
    TestMediation* adapter = nullptr;
};

TEST_F(RewardedTest, AVideoWatchedToItsEndGivesTheWinTwiceMoreOnceWithTheGamePaused) {
    WinWithAds(true);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Count("RewardOffered"), 1);
    EXPECT_LT(NextX(), 0.0f);  // aside, for the offer beside it
    Tap("ButtonTriple");
    EXPECT_EQ(adapter->Count("ShowRewarded"), 1);
    EXPECT_FALSE(Offered());
    MediationEvents& ad = adapter->Events();
    ad.IOnRewardedShow.Raise();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Step(30);
    EXPECT_EQ(Granted(), 0);
    ad.IOnRewardedComplete.Raise();
    ad.IOnRewardedDismiss.Raise();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ad.IOnRewardedComplete.Raise();  // a second report of the same showing
    Run(2.0);
    EXPECT_EQ(Granted(), 1);
    EXPECT_EQ(First("RewardGranted")->fields, "{\"amount\":20}");
    EXPECT_EQ(Stored(), 30);
    EXPECT_EQ(Counter(), "30");
}

TEST_F(RewardedTest, AVideoClosedEarlyOrFailingToShowGivesNothing) {
    struct Case {
        const char* what;
        void (*end)(MediationEvents&);
    };
    const Case cases[] = {
        {"closed early",
         [](MediationEvents& ad) {
             ad.IOnRewardedShow.Raise();
             ad.IOnRewardedDismiss.Raise();
         }},
        {"failed to show", [](MediationEvents& ad) { ad.IOnRewardedFailToShow.Raise("no fill"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        prefs.DeleteAll();
        WinWithAds(true);
        Tap("ButtonTriple");
        c.end(adapter->Events());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        Run(2.0);
        EXPECT_EQ(Granted(), 0);
        EXPECT_EQ(Stored(), 10);
        world.reset();
    }
}

TEST_F(RewardedTest, NoOfferWithoutAReadyVideo) {
    WinWithAds(false);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(NextX(), 0.0f);
    EXPECT_EQ(NextX(), 0.0f);
    EXPECT_EQ(Count("RewardOffered"), 0);
    EXPECT_EQ(adapter->Count("LoadRewarded"), 1);  // asked for one, for a later win
}

TEST_F(RewardedTest, TheShippedDoNothingAdapterNeverOffersOne) {
    testAdapter = false;
    WinWithAds(true);
    EXPECT_EQ(adapter, nullptr);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Count("RewardOffered"), 0);
    EXPECT_EQ(Stored(), 10);
}

}  // namespace

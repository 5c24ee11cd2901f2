// The diamond total, its counter and the panel's animations.

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "core/AmountDisplay.h"
#include "core/DiamondPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/GameUiFixture.h"

namespace {

TEST(AmountDisplayFormat, GroupsDigitsByThreeAndShowsZeroAsEmpty) {
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12300, "12,300"},
        {-20, "-20"},
        {-1234567, "-1,234,567"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [amount, shown] : cases) {
        EXPECT_EQ(AmountDisplay::Format(amount), shown) << amount;
    }
}

class DiamondsTest : public GameUiFixture {
protected:
    DiamondsTest() {
        engine::GameObject& counter = Object("Counter", &panel.transform(), {300, 850}, {300, 100});
        text = &counter.AddComponent<engine::Text>();
        text->text = "scene text";
        panel.amountDisplay = counter.AddComponent<AmountDisplay>();
        engine::GameObject& icon = Object("Icon", &panel.transform(), {480, 850}, {90, 90});
        panel.Icon = icon.AddComponent<engine::Image>();
        engine::GameObject& neg = Object("Minus", &panel.transform(), {300, 750}, {300, 100});
        panel.negDisplay = neg.AddComponent<engine::Text>();
        ui->diamondPanel = panel;
    }
    int Stored() const { return prefs.GetInt("DiamondAmount", 0); }
    int Icons() {
        int n = 0;
        for (const auto* image : world.FindObjectsOfType<engine::Image>()) {
            n += image->name() == "Icon" && image != panel.Icon.get();
        }
        return n;
    }

    DiamondPanel& panel = Panel<DiamondPanel>("DiamondPanel");
    engine::Text* text = nullptr;
};

TEST_F(DiamondsTest, AnAwardWithoutAnimationIsStoredAndShownAtOnce) {
    Init();
    EXPECT_EQ(text->text, "scene text");  // untouched until the total changes
    events->AddDiamond(50, false, false);
    EXPECT_EQ(Stored(), 50);
    EXPECT_EQ(text->text, "50");
    events->AddDiamond(-50, false, false);
    EXPECT_EQ(text->text, "");
}

TEST_F(DiamondsTest, CountingAnimationPassesIntermediateValuesAndEndsOnTheTotal) {
    prefs.SetInt("DiamondAmount", 500);
    Init();
    events->AddDiamond(1000, true, false);
    std::set<std::string> shown;
    for (int frame = 0; frame < 75; ++frame) {  // 1.25 s
        Step();
        shown.insert(text->text);
    }
    EXPECT_EQ(text->text, "1,500");
    EXPECT_EQ(Stored(), 1500);
    EXPECT_GT(shown.size(), 10u);
    EXPECT_TRUE(shown.contains("1,500"));
    EXPECT_FALSE(shown.contains(""));
}

// A game that ends mid-count must keep the whole change: only the counter counts.
TEST_F(DiamondsTest, ACountingChangeIsStoredWholeBeforeTheCountStarts) {
    prefs.SetInt("DiamondAmount", 500);
    Init();
    const std::pair<int, int> cases[] = {{1000, 1500}, {-200, 1300}};
    for (const auto& [change, total] : cases) {
        SCOPED_TRACE(change);
        events->AddDiamond(change, true, false);
        EXPECT_EQ(Stored(), total);
        for (int frame = 0; frame < 75; ++frame) {
            Step();
            EXPECT_EQ(Stored(), total);
        }
        EXPECT_EQ(text->text, AmountDisplay::Format(total));
    }
}

TEST_F(DiamondsTest, ACharge_ShowsTheNewTotalAndARisingMinus) {
    prefs.SetInt("DiamondAmount", 100);
    Init();
    engine::Text& minus = *panel.negDisplay;
    EXPECT_FALSE(minus.gameObject().activeSelf());
    events->AddDiamond(-20, false, false);
    EXPECT_EQ(Stored(), 80);
    EXPECT_EQ(text->text, "80");
    EXPECT_EQ(minus.text, "-20");
    EXPECT_TRUE(minus.gameObject().activeSelf());
    Run(1.0);
    EXPECT_GT(minus.transform().localPosition().y, 50.0f);
    EXPECT_GT(minus.alpha(), 0.9f);  // faded in over the first second
    Run(1.1);
    EXPECT_FALSE(minus.gameObject().activeSelf());
}

TEST_F(DiamondsTest, FiveIconsFlyATenthOfASecondApartAndLand) {
    Init();
    events->AddDiamond(10, false, true);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel.CanvasGroup()->alpha(), 1.0f);
    std::vector<int> counts;
    for (int i = 0; i < 5; ++i) {
        counts.push_back(Icons());
        Run(0.1);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));
    Run(1.0);
    EXPECT_EQ(Icons(), 0);
}

}  // namespace

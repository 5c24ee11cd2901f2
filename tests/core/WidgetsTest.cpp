// Buttons, toggles and panels driven through the UI's pointer routing.

#include <algorithm>

#include <gtest/gtest.h>

#include "core/HudPanel.h"
#include "core/MainMenuPanel.h"
#include "core/UiTools.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "tests/core/GameUiFixture.h"

namespace {

class WidgetsTest : public GameUiFixture {};

TEST_F(WidgetsTest, ButtonPressShrinksAndDropsThenReleaseRestores) {
    struct Case {
        const char* what;
        glm::vec3 sceneScale;
        bool dontPlayAnimation;
        bool withUiManager;
        bool enabled;
        glm::vec3 pressedScale;
        float pressedDrop;
        int clicks;  // code callback and scene list alike
    };
    const glm::vec3 one(1.0f);
    const Case cases[] = {
        {"plain", one, false, true, true, glm::vec3(0.9f), 10, 1},
        {"popping in: rests at full size", glm::vec3(0.0f), false, true, true, glm::vec3(0.9f), 10,
         1},
        {"DontPlayAnimation: drop only", one, true, true, true, one, 10, 1},
        {"no UI manager: drop only", one, false, false, true, one, 10, 1},
        {"disabled: nothing", one, false, true, false, one, 0, 0},
    };
    for (const Case& k : cases) {
        engine::GameObject& target = world.CreateGameObject("Target");
        CustomButton& b = Button(k.what, &canvas.transform());
        b.transform().localScale(k.sceneScale);
        b.DontPlayAnimation = k.dontPlayAnimation;
        b.onClick.Add(target, "GameObject", "SetActive", false);
        int clicks = 0;
        b.Initialize(
            k.withUiManager ? ui : nullptr, [&] { ++clicks; }, true);
        EXPECT_EQ(b.startScale(), one) << k.what;
        b.transform().localScale(one);  // shown at full size by the time it is pressed
        b.SetEnabled(k.enabled);

        Press();
        EXPECT_EQ(b.transform().localScale(), k.pressedScale) << k.what;
        EXPECT_FLOAT_EQ(b.transform().localPosition().y, -k.pressedDrop) << k.what;
        Release();
        EXPECT_FLOAT_EQ(b.transform().localPosition().y, 0.0f) << k.what;
        if (k.pressedScale != one) {
            // It springs back rather than snapping: past its size on the way, then at rest.
            float widest = 0.0f;
            for (int i = 0; i < 20; ++i) {
                Step();
                widest = std::max(widest, b.transform().localScale().x);
            }
            EXPECT_GT(widest, 1.0f) << k.what;
        }
        EXPECT_EQ(b.transform().localScale(), one) << k.what;
        EXPECT_EQ(clicks, k.clicks) << k.what;
        EXPECT_EQ(!target.activeSelf(), k.clicks == 1) << k.what;
        world.DestroyImmediate(&b.gameObject());
        world.DestroyImmediate(&target);
    }
}

TEST_F(WidgetsTest, SetStateGreysOutADisabledButton) {
    CustomButton& b = Button("Button", &canvas.transform());
    b.Initialize(ui, {}, true);
    UiTools::SetState(b, false);
    ASSERT_TRUE(b.Image()->material);
    EXPECT_EQ(b.Image()->material->name, "GrayScale");
    EXPECT_FALSE(b.IsInteractable());
    UiTools::SetState(b, true);
    EXPECT_FALSE(b.Image()->material);
    EXPECT_EQ(UiTools::SpriteDefault()->name, "SpriteDefault");
}

TEST_F(WidgetsTest, ToggleCallbackSeesTheNewStateAndANonInteractableOneIgnoresClicks) {
    CustomToggle& t = Toggle("Toggle", &canvas.transform());
    std::vector<bool> seen;
    t.Initialize(
        ui, [&] { seen.push_back(t.isOn()); }, true);
    t.SetIsOnWithoutNotify(false);

    Tap();
    EXPECT_EQ(seen, std::vector<bool>{true});
    t.SetInteraction(false);
    Tap();
    EXPECT_TRUE(t.isOn());
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(WidgetsTest, ShownPanelTakesTouchesAndAHiddenOneLetsThemThrough) {
    auto& hud = Panel<HudPanel>("HudPanel");
    auto& menu = Panel<MainMenuPanel>("MainMenuPanel");
    ui->hudPanel = hud;
    ui->mainMenuPanel = menu;
    CustomButton& behind = Button("Behind", &canvas.transform());
    behind.gameObject().transform().SetAsFirstSibling();  // drawn under the panels
    CustomButton& play = Button("ButtonPlay", &menu.transform());
    menu.ButtonPlay = play;
    int behindClicks = 0;
    behind.Initialize(
        ui, [&] { ++behindClicks; }, true);
    Init();
    EXPECT_FALSE(menu.gameObject().activeSelf());
    EXPECT_FALSE(hud.gameObject().activeSelf());

    menu.ShowPanel();
    EXPECT_TRUE(menu.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(menu.CanvasGroup()->alpha(), 1.0f);
    Tap();  // Play: the HUD shows, the menu hides (and stays active)
    EXPECT_EQ(behindClicks, 0);
    EXPECT_TRUE(hud.gameObject().activeSelf());
    EXPECT_TRUE(menu.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(menu.CanvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(menu.CanvasGroup()->blocksRaycasts);
    EXPECT_EQ(Count("PanelShown"), 2);
    EXPECT_EQ(Count("PanelHidden"), 1);

    hud.HidePanel();
    Tap();  // both panels hidden: the touch reaches the button behind them
    EXPECT_EQ(behindClicks, 1);
}

}  // namespace

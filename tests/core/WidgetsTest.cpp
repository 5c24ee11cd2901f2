// Buttons, toggles and panels driven through the UI's pointer routing.

#include <algorithm>

#include <gtest/gtest.h>

#include "core/HudPanel.h"
#include "core/MainMenuPanel.h"
#include "core/UiTools.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiExits.h"
#include "engine/ui/UiSystem.h"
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

// What is drawn of one graphic's object this frame, or nullptr.
const engine::UiDrawItem* Drawn(const std::vector<engine::UiDrawItem>& items,
                                const engine::GameObject& object) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const engine::UiDrawItem& item) {
        return &item.graphic->gameObject() == &object;
    });
    return it == items.end() ? nullptr : &*it;
}

TEST_F(WidgetsTest, AHiddenPanelIsDrawnLeavingWhileTouchesAlreadyReachWhatIsBeneath) {
    struct Case {
        const char* what;
        bool byCanvasGroup;  // HidePanel; otherwise deactivated, as contents and cards are
    };
    for (const Case k : {Case{"HidePanel", true}, Case{"deactivated", false}}) {
        auto& hud = Panel<HudPanel>(std::string("Hud ") + k.what);
        CustomButton& behind = Button("Behind", &canvas.transform());
        behind.gameObject().transform().SetAsFirstSibling();
        engine::GameObject& backdrop = Object("Backdrop", &hud.transform(), {0, 0}, {0, 0});
        auto& cover = *backdrop.GetComponent<engine::RectTransform>();
        cover.anchorMin = {0, 0};
        cover.anchorMax = {1, 1};
        backdrop.AddComponent<engine::Image>();
        engine::GameObject& card = Object("Card", &hud.transform(), {0, 0}, {600, 400});
        card.AddComponent<engine::Image>();
        int behindClicks = 0;
        behind.Initialize(
            ui, [&] { ++behindClicks; }, true);
        Init();
        hud.ShowPanel();
        Run(0.5);  // swollen in and at rest
        auto& routing = world.System<engine::UiSystem>();
        ASSERT_EQ(routing.Raycast(kCentre), &card) << k.what;

        if (k.byCanvasGroup) {
            hud.HidePanel();
            EXPECT_FLOAT_EQ(hud.CanvasGroup()->alpha(), 0.0f) << k.what;
            EXPECT_FALSE(hud.CanvasGroup()->blocksRaycasts) << k.what;
            EXPECT_FALSE(hud.CanvasGroup()->interactable) << k.what;
        } else {
            engine::UiExits::SetActive(hud.gameObject(), false);
            EXPECT_FALSE(hud.gameObject().activeSelf()) << k.what;
        }
        EXPECT_EQ(routing.Raycast(kCentre), &behind.gameObject()) << k.what;

        // Drawn fainter and smaller each frame, about where it was, never taking the hit.
        const engine::UiRect at = engine::PlaceUiObject(card, engine::UiScreenSize(world)).rect;
        float alpha = 1.0f, scale = 1.0f;
        int frames = 0;
        for (; frames < 60; ++frames) {
            Step();
            const std::vector<engine::UiDrawItem> items =
                engine::CollectUiDraws(world, engine::UiScreenSize(world));
            const engine::UiDrawItem* item = Drawn(items, card);
            if (!item) {
                break;
            }
            EXPECT_LT(item->color.a, alpha) << k.what;
            EXPECT_LT(item->drawScale, scale) << k.what;
            EXPECT_FALSE(item->blocksRaycasts) << k.what;
            EXPECT_EQ(item->rect, at) << k.what;
            const glm::vec2 centre = at.center() * item->drawScale + item->drawOffset;
            EXPECT_NEAR(centre.x, at.center().x, 1e-3f) << k.what;
            EXPECT_NEAR(centre.y, at.center().y, 1e-3f) << k.what;
            alpha = item->color.a;
            scale = item->drawScale;
            // Shrunk, a backdrop over the whole screen would show its edges: it only fades.
            const engine::UiDrawItem* behindCard = Drawn(items, backdrop);
            ASSERT_TRUE(behindCard) << k.what;
            EXPECT_EQ(behindCard->drawScale, 1.0f) << k.what;
            EXPECT_EQ(behindCard->color.a, alpha) << k.what;
            if (frames == 2) {
                Tap();  // mid-exit: the press goes beneath
                EXPECT_EQ(behindClicks, 1) << k.what;
            }
        }
        const int exitFrames = static_cast<int>(engine::UiExits::kSeconds / kDt);
        EXPECT_GE(frames, exitFrames - 2) << k.what;  // the two taps' frames count too
        EXPECT_LE(frames, exitFrames) << k.what;
        EXPECT_EQ(behindClicks, 1) << k.what;

        // Shown again in mid-exit: whole at once and under the finger again.
        engine::UiExits::SetActive(hud.gameObject(), true);
        hud.ShowPanel();
        Run(0.5);
        hud.HidePanel();
        Step(2);
        hud.ShowPanel();
        const std::vector<engine::UiDrawItem> items =
            engine::CollectUiDraws(world, engine::UiScreenSize(world));
        const engine::UiDrawItem* item = Drawn(items, card);
        ASSERT_TRUE(item) << k.what;
        EXPECT_FLOAT_EQ(item->color.a, 1.0f) << k.what;
        EXPECT_EQ(item->drawScale, 1.0f) << k.what;
        EXPECT_EQ(routing.Raycast(kCentre), &card) << k.what;
        world.DestroyImmediate(&hud.gameObject());
        world.DestroyImmediate(&behind.gameObject());
    }
}

}  // namespace

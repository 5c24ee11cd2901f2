#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class LayoutTest : public ::testing::Test, protected testing::UiFixture {};

TEST_F(LayoutTest, CanvasScaleFollowsTheMode) {
    struct Case {
        CanvasScaleMode mode;
        glm::vec2 screen;
        float scale;
    };
    const Case cases[] = {
        {CanvasScaleMode::Fit, {1080, 1920}, 1.0f},
        {CanvasScaleMode::Fit, {540, 960}, 0.5f},
        {CanvasScaleMode::Fit, {1080, 2340}, 1.0f},  // taller phone: width decides
        {CanvasScaleMode::Fit, {1920, 1920}, 1.0f},  // wide window: height decides
        {CanvasScaleMode::MatchWidth, {2160, 1920}, 2.0f},
        {CanvasScaleMode::MatchHeight, {2160, 960}, 0.5f},
    };
    Canvas& c = *canvas.GetComponent<Canvas>();
    for (const Case& k : cases) {
        c.scaleMode = k.mode;
        EXPECT_FLOAT_EQ(c.ScaleFactor(k.screen), k.scale) << k.screen.x << "x" << k.screen.y;
    }
}

TEST_F(LayoutTest, RectangleFromAnchorsPivotOffsetAndSize) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        UiRect expected;
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {{440, 910}, {640, 1010}}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {40, -40},
         {100, 50},
         {{40, 1830}, {140, 1880}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -200},
         {{50, 100}, {1030, 1820}}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 300}, {{0, 20}, {1080, 320}}},
    };
    for (const Case& k : cases) {
        GameObject& go = Box(k.what, nullptr, k.position, k.size);
        auto& rt = *go.GetComponent<RectTransform>();
        rt.anchorMin = k.anchorMin;
        rt.anchorMax = k.anchorMax;
        rt.pivot = k.pivot;
        EXPECT_EQ(rt.screenRect(), k.expected) << k.what;
    }
}

TEST_F(LayoutTest, ParentChainScaleAndLocalOffsetMoveTheSubtree) {
    Screen::SetSize(540, 960);  // canvas scale 0.5
    GameObject& panel = Box("Panel", nullptr, {0, -400}, {800, 400});
    GameObject& button = Box("Button", &panel.transform(), {100, 0}, {200, 100});
    // Panel: centre (540, 560) canvas units → pixels (270, 280), size 400 × 200.
    EXPECT_EQ(button.GetComponent<RectTransform>()->screenRect(), (UiRect{{270, 255}, {370, 305}}));

    panel.transform().localScale({0.5f, 0.5f, 1});  // scales about the panel's pivot
    button.transform().localPosition({0, -20, 0});  // a nudge in canvas units, after scaling
    // Button pivot: 280 + 0.5·0.5·(100, -20) from the panel's pivot; size 50 × 25.
    EXPECT_EQ(button.GetComponent<RectTransform>()->screenRect(),
              (UiRect{{270, 262.5f}, {320, 287.5f}}));

    SetScreenPivot(button, {100, 100}, {540, 960});
    EXPECT_EQ(button.GetComponent<RectTransform>()->screenPivot(), glm::vec2(100, 100));
}

TEST_F(LayoutTest, NestedCanvasGroupsCombine) {
    GameObject& outer = Box("Outer", nullptr, {0, 0}, {10, 10});
    GameObject& inner = Box("Inner", &outer.transform(), {0, 0}, {10, 10});
    auto& a = outer.AddComponent<CanvasGroup>();
    auto& b = inner.AddComponent<CanvasGroup>();
    a.alpha(0.5f);
    b.alpha(0.5f);
    b.interactable = false;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.25f);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(inner));
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(outer));
    a.blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(inner));
    a.enabled(false);  // a disabled group counts as absent
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(inner));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.5f);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiExits.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

class UiRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Resources::SetRoot(FF_ASSETS_DIR);  // the bundled fonts
    }
    // A rect of `size` canvas units at the canvas centre (the screen is a quarter of the
    // reference, so it is size / 4 pixels).
    GameObject& Widget(glm::vec2 size, Transform* parent = nullptr) {
        GameObject& go = world.CreateGameObject("Widget", parent ? parent : &canvas.transform());
        go.AddComponent<RectTransform>().sizeDelta = size;
        return go;
    }
    // Pixels in [x0, x1) × [y0, y1) whose red channel is above the threshold.
    static int Lit(const Bitmap& b, int x0, int y0, int x1, int y1, int threshold = 128) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += ColorAt(b, x, y).r > threshold;
            }
        }
        return n;
    }

    GameObject& canvas = [this]() -> GameObject& {
        GameObject& go = world.CreateGameObject("Canvas");
        go.AddComponent<Canvas>();
        return go;
    }();
};

TEST_F(UiRenderTest, FilledImageCoversItsFillAmount) {
    struct Case {
        FillMethod method;
        int origin;
        bool leftOrBottomLit;  // which half shows at fill 0.5
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true},
        {FillMethod::Horizontal, 1, false},
        {FillMethod::Vertical, 0, true},
        {FillMethod::Radial360, 0, false}};  // clockwise from the bottom: left half
    GameObject& go = Widget({400, 400});     // 100 × 100 pixels
    Image& image = go.AddComponent<Image>();
    image.color = {1, 0, 0, 1};
    image.type = ImageType::Filled;
    image.fillAmount(0.5f);
    const int x0 = kScreen.x / 2 - 50, y0 = kScreen.y / 2 - 50;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        const Bitmap shot = Draw();
        const int whole = Lit(shot, x0, y0, x0 + 100, y0 + 100);
        EXPECT_NEAR(whole, 5000, 200) << static_cast<int>(c.method) << "/" << c.origin;
        const bool vertical = c.method == FillMethod::Vertical;
        const int firstHalf =
            vertical ? Lit(shot, x0, y0, x0 + 100, y0 + 50) : Lit(shot, x0, y0, x0 + 50, y0 + 100);
        const bool radialLeft = c.method == FillMethod::Radial360;
        EXPECT_EQ(firstHalf > 2500, c.leftOrBottomLit || radialLeft)
            << static_cast<int>(c.method) << "/" << c.origin;
    }
}

TEST_F(UiRenderTest, TextDrawsGlyphPixelsInsideItsRect) {
    GameObject& go = Widget({1000, 200});  // 250 × 50 pixels
    Text& text = go.AddComponent<Text>();
    text.text = "FROST";
    text.fontSize = 120;  // 30 pixels
    text.color = {1, 1, 1, 1};
    const Bitmap shot = Draw();
    const int inside =
        Lit(shot, kScreen.x / 2 - 125, kScreen.y / 2 - 25, kScreen.x / 2 + 125, kScreen.y / 2 + 25);
    EXPECT_GT(inside, 150);
    EXPECT_EQ(Lit(shot, 0, 0, kScreen.x, kScreen.y), inside) << "glyphs outside the rect";
    text.text = "";
    EXPECT_EQ(Lit(Draw(), 0, 0, kScreen.x, kScreen.y), 0);
}

// The scene's resolution scale leaves the interface alone: its text keeps every pixel.
TEST_F(UiRenderTest, TextStaysTheSameWhenTheSceneIsScaledAndWhenTheContextIsRestored) {
    GameObject& go = Widget({1000, 200});
    Text& text = go.AddComponent<Text>();
    text.text = "FROST";
    text.fontSize = 120;
    text.color = {1, 1, 1, 1};
    const Bitmap full = Draw();
    renderer_->sceneScale(0.25f);
    const Bitmap scaled = Draw();
    renderer_->sceneScale(1.0f);
    EXPECT_EQ(scaled.rgba, full.rgba);
    // Glyphs drawn again from a fresh atlas after a lost context came back.
    renderer_->ContextRestored();
    EXPECT_EQ(Draw().rgba, full.rgba);
}

TEST_F(UiRenderTest, NestedCanvasGroupsMultiplyAlpha) {
    GameObject& outer = Widget({400, 400});
    outer.AddComponent<CanvasGroup>().alpha(0.5f);
    GameObject& inner = Widget({400, 400}, &outer.transform());
    inner.AddComponent<CanvasGroup>().alpha(0.5f);
    inner.AddComponent<Image>().color = {1, 1, 1, 1};
    const Rgb centre = ColorAt(Draw(), kScreen.x / 2, kScreen.y / 2);
    EXPECT_NEAR(centre.r, 64, 3);  // a quarter of white over black
}

TEST_F(UiRenderTest, AnImageLeavingIsDrawnFainterAndSmallerAboutItsCentreThenNotAtAll) {
    GameObject& go = Widget({400, 400});  // 100 × 100 pixels about the screen's centre
    go.AddComponent<Image>().color = {1, 1, 1, 1};
    const int cx = kScreen.x / 2, cy = kScreen.y / 2;
    const int edge = cx - 48;  // inside the whole image, outside it once shrunk by a tenth
    ASSERT_EQ(Lit(Draw(), edge, cy - 1, edge + 1, cy + 1), 2);

    UiExits::SetActive(go, false);
    Bitmap mid;
    for (int i = 0; i < 5; ++i) {
        mid = Draw();  // 5/60 s: just under halfway
    }
    EXPECT_NEAR(ColorAt(mid, cx, cy).r, 137, 6);
    EXPECT_EQ(Lit(mid, edge, cy - 1, edge + 1, cy + 1, 8), 0);
    EXPECT_EQ(Lit(mid, edge + 8, cy - 1, edge + 9, cy + 1, 8), 2);
    EXPECT_EQ(Lit(mid, cx - 1, cy + 46, cx + 1, cy + 47, 8), 0);  // shrunk the same way up

    for (int i = 0; i < 6; ++i) {
        mid = Draw();
    }
    EXPECT_EQ(Lit(mid, 0, 0, kScreen.x, kScreen.y, 8), 0);
}

}  // namespace
}  // namespace engine::testing

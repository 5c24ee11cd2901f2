#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UiDraw.h"

namespace engine {
namespace {

float Area(const std::vector<UiVertex>& v) {
    float a = 0.0f;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec2 e1 = v[i + 1].position - v[i].position;
        const glm::vec2 e2 = v[i + 2].position - v[i].position;
        a += std::abs(e1.x * e2.y - e1.y * e2.x) * 0.5f;
    }
    return a;
}

bool AllInside(const std::vector<UiVertex>& v, const UiRect& r) {
    for (const UiVertex& x : v) {
        if (x.position.x < r.min.x - 1e-3f || x.position.x > r.max.x + 1e-3f ||
            x.position.y < r.min.y - 1e-3f || x.position.y > r.max.y + 1e-3f) {
            return false;
        }
    }
    return true;
}

TEST(ImageTriangles, FillCoversItsShareOfTheRectangle) {
    struct Case {
        ImageType type;
        FillMethod method;
        int origin;
        float amount;
        float share;
    };
    const Case cases[] = {
        {ImageType::Simple, FillMethod::Horizontal, 0, 0.3f, 1.0f},
        {ImageType::Filled, FillMethod::Horizontal, 0, 0.3f, 0.3f},
        {ImageType::Filled, FillMethod::Horizontal, 1, 0.3f, 0.3f},
        {ImageType::Filled, FillMethod::Vertical, 1, 0.75f, 0.75f},
        {ImageType::Filled, FillMethod::Radial360, 0, 0.0f, 0.0f},
        {ImageType::Filled, FillMethod::Radial360, 0, 0.125f, 0.125f},
        {ImageType::Filled, FillMethod::Radial360, 2, 0.25f, 0.25f},
        {ImageType::Filled, FillMethod::Radial360, 3, 0.5f, 0.5f},
        {ImageType::Filled, FillMethod::Radial360, 0, 0.875f,
         0.875f},  // angles, not areas: on 45° steps they agree
        {ImageType::Filled, FillMethod::Radial360, 1, 1.0f, 1.0f},
    };
    const UiRect square{{100, 100}, {300, 300}};
    for (const Case& k : cases) {
        Image image;
        image.type = k.type;
        image.fillMethod = k.method;
        image.fillOrigin = k.origin;
        image.fillAmount(k.amount);
        const auto tris = ImageTriangles(image, square);
        EXPECT_NEAR(Area(tris), k.share * 40000.0f, 1.0f)
            << static_cast<int>(k.method) << " origin " << k.origin << " amount " << k.amount;
        EXPECT_TRUE(AllInside(tris, square));
    }
}

TEST(ImageTriangles, HorizontalFillFromTheRightKeepsTheRightEdgeAndItsUv) {
    Image image;
    image.type = ImageType::Filled;
    image.fillOrigin = 1;
    image.fillAmount(0.25f);
    const auto tris = ImageTriangles(image, {{0, 0}, {400, 100}});
    for (const UiVertex& v : tris) {
        EXPECT_GE(v.position.x, 300.0f);
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 400.0f);
    }
}

TEST(ImageTriangles, RadialClockwiseFromBottomFillsTheLeftSideFirst) {
    Image image;
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillAmount(0.25f);
    for (const UiVertex& v : ImageTriangles(image, {{0, 0}, {100, 100}})) {
        EXPECT_LE(v.position.x, 50.0f + 1e-3f);  // bottom → left quadrant
        EXPECT_LE(v.position.y, 50.0f + 1e-3f);
    }
}

// The corners keep their size in pixels (scaled), shrink to half a side that is too short, and
// always show the sprite's corners; the nine pieces still cover the rectangle exactly.
TEST(ImageTriangles, SlicedCornersKeepTheirSizeAndTheSpritesCorners) {
    struct Case {
        UiRect rect;
        float scale;
        float corner;  // expected corner width and height on screen
    };
    const Case cases[] = {
        {{{0, 0}, {400, 100}}, 1.0f, 24.0f},
        {{{0, 0}, {400, 100}}, 2.0f, 48.0f},
        {{{10, 10}, {40, 400}}, 1.0f, 15.0f},  // narrower than two corners: x clamps to half
    };
    for (const Case& k : cases) {
        Image image;
        image.type = ImageType::Sliced;
        image.cornerSize = 24.0f;
        image.sliceBorder = 0.3f;
        image.fillAmount(0.2f);  // ignored
        const auto tris = ImageTriangles(image, k.rect, k.scale);
        const glm::vec2 size = k.rect.size();
        EXPECT_NEAR(Area(tris), size.x * size.y, 1.0f);
        EXPECT_TRUE(AllInside(tris, k.rect));
        const float cx = std::min(k.corner, size.x * 0.5f);
        for (const UiVertex& v : tris) {
            if (v.position.x == k.rect.min.x + cx && 2 * cx < size.x) {
                EXPECT_FLOAT_EQ(v.uv.x, 0.3f);  // where the corners meet, both sides' seams
            }
            if (v.position.x == k.rect.min.x) {
                EXPECT_FLOAT_EQ(v.uv.x, 0.0f);
            }
            if (v.position.y == k.rect.max.y) {
                EXPECT_FLOAT_EQ(v.uv.y, 1.0f);
            }
        }
    }
}

}  // namespace
}  // namespace engine

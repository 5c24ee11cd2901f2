#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine

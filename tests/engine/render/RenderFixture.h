#pragma once
// A hidden offscreen GL window shared by the suite, a renderer, and a fresh world per test
// whose assets come from tests/engine/render/fixtures (fonts from the game's assets).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/data/CoreTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneFiles.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/input/Input.h"
#include "engine/render/GlWindow.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/StartWatchdog.h"

namespace engine::testing {

struct Rgb {
    int r, g, b;
};

inline Rgb ColorAt(const Bitmap& image, int x, int y) {
    const std::uint32_t p = image.PixelAt(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
            static_cast<int>((p >> 8) & 255)};
}

inline bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kScreen{270, 480};
    static constexpr std::chrono::seconds kStartLimit{60};

    static void SetUpTestSuite() {
        GlWindowOptions options;
        options.size = kScreen;
        options.visible = false;
        options.resizable = false;
        options.vsync = false;
        options.offscreen = true;
        std::string error;
        {
            const testing::StartWatchdog watchdog("opening the test window", kStartLimit);
            window_ = GlWindow::Create(options, error);
        }
        ASSERT_TRUE(window_) << error;
        renderer_ = std::make_unique<SceneRenderer>();
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
    }

    void SetUp() override {
        ASSERT_TRUE(window_);
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterCoreTypes(registry);
        RegisterGraphicsTypes(registry);
        RegisterUiTypes(registry);
        Resources::Clear();
        Resources::SetRoot(FF_SOURCE_DIR "/tests/engine/render/fixtures");
        SceneFiles::Install(world);
        world.System<Input>().SetScreenSize(kScreen);
    }
    void TearDown() override { Resources::Clear(); }

    Bitmap Draw() {
        world.Step(1.0f / 60.0f);
        renderer_->Render(world, kScreen);
        return SceneRenderer::ReadPixels(kScreen);
    }
    const RenderStats& stats() const { return renderer_->stats(); }

    World world;
    static inline std::unique_ptr<GlWindow> window_;
    static inline std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace engine::testing

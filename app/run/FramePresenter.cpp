#include "app/run/FramePresenter.h"

#include <string>

#include "app/run/GlPresenter.h"
#include "engine/render/GlWindow.h"
#include "engine/system/Log.h"

// Only runs that look at pixels or frame times draw, so plain headless runs stay as cheap as
// they are deterministic.
std::unique_ptr<FramePresenter> CreateHeadlessPresenter(const RunOptions& options) {
    if (!options.screenshot && !options.stats) {
        return nullptr;
    }
    engine::GlWindowOptions window;
    window.size = options.window.value_or(glm::ivec2(1080, 1920));
    window.visible = false;
    window.resizable = false;
    window.vsync = false;
    window.offscreen = true;
    std::string error;
    std::unique_ptr<engine::GlWindow> made = engine::GlWindow::Create(window, error);
    if (!made) {
        engine::Log::Error("headless renderer: " + error);
        return nullptr;
    }
    return std::make_unique<GlPresenter>(std::move(made));
}

#include "bench/render/BenchRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/render/GlWindow.h"

engine::SceneRenderer& BenchRenderer::Get() {
    static const auto window = [] {
        std::string error;
        auto made = engine::GlWindow::Create({.size = kScreen,
                                              .visible = false,
                                              .resizable = false,
                                              .vsync = false,
                                              .offscreen = true},
                                             error);
        if (!made) {
            throw std::runtime_error("no GL window: " + error);
        }
        return made;
    }();
    static engine::SceneRenderer renderer;
    return renderer;
}

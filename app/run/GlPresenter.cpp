/*
 * Draws a world through one scene renderer at the size the window has at that moment, and reads
 * the same window's pixels back for a screenshot. The two constructors differ in who owns the
 * window and in whether Present waits for the drawing to finish.
 */
#include "app/run/GlPresenter.h"

#include <cstdlib>
#include <iostream>

#include "engine/render/GlWindow.h"
#include "engine/render/SceneRenderer.h"

// The window is reached through owned_, since the parameter is empty once moved from. This relies
// on owned_ being declared before window_, as members are initialised in that order.
GlPresenter::GlPresenter(std::unique_ptr<engine::GlWindow> owned)
    : owned_(std::move(owned)),
      window_(*owned_),
      renderer_(std::make_unique<engine::SceneRenderer>()),
      finish_(true) {}

GlPresenter::GlPresenter(engine::GlWindow& window)
    : window_(window), renderer_(std::make_unique<engine::SceneRenderer>()) {}

// The renderer's GL objects go before the context that holds them.
GlPresenter::~GlPresenter() {
    if (std::getenv("FROSTFINGER_RENDER_STATS")) {
        const engine::RenderStats& s = renderer_->stats();
        std::cerr << "last frame: " << s.drawCalls << " draw calls, " << s.instances
                  << " meshes and sprites (" << s.culled << " out of view), " << s.triangles
                  << " triangles, " << s.particles << " particles, " << s.uiQuads << " UI quads; "
                  << s.meshUploads << " mesh uploads in all\n";
    }
    renderer_.reset();
}

void GlPresenter::Present(engine::World& world) {
    renderer_->Render(world, window_.drawableSize());
    if (finish_) {
        engine::SceneRenderer::Finish();
    }
    presented_ = true;
}

void GlPresenter::WarmUp() {
    renderer_->WarmUp();
}

bool GlPresenter::WriteScreenshot(const std::filesystem::path& png, std::string& error) {
    // Set by the first Present and not cleared again, so pixels are not read before something was
    // drawn.
    if (!presented_) {
        error = "no frame has been drawn yet";
        return false;
    }
    return engine::SceneRenderer::ReadPixels(window_.drawableSize()).WritePng(png, error);
}

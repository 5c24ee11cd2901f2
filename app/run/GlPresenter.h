#pragma once
// GlPresenter: the frame presenter that draws with the GLES renderer into a GL window — the
// hidden offscreen one of a headless run (which it owns) or the visible one of a windowed run.
// With FROSTFINGER_RENDER_STATS set, it prints the last frame's draw calls when it goes.

#include <memory>

#include "app/run/FramePresenter.h"

namespace engine {
class GlWindow;
class SceneRenderer;
}  // namespace engine

class GlPresenter : public FramePresenter {
public:
    // Headless: owns its window and waits for the GPU in every Present, so --stats times
    // whole frames.
    explicit GlPresenter(std::unique_ptr<engine::GlWindow> owned);
    // Windowed: draws into the run's window; the run swaps after Present (and a screenshot).
    explicit GlPresenter(engine::GlWindow& window);
    ~GlPresenter() override;

    void Present(engine::World& world) override;
    // Before a Present: has the driver compile what a scene with meshes and a sky draws with
    // (engine::SceneRenderer::WarmUp), in a frame that has time to spare.
    void WarmUp();
    bool WriteScreenshot(const std::filesystem::path& png, std::string& error) override;

    const engine::SceneRenderer& renderer() const { return *renderer_; }
    engine::SceneRenderer& renderer() { return *renderer_; }

private:
    std::unique_ptr<engine::GlWindow> owned_;
    engine::GlWindow& window_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
    bool finish_ = false;
    bool presented_ = false;
};

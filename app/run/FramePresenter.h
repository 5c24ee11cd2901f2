#pragma once
// Where the renderer plugs into a run. After every world frame the run calls Present, and at
// the --screenshot time WriteScreenshot; the time spent in Present is --stats' render time.
// CreateHeadlessPresenter is the one place that makes the headless one (an offscreen GL
// context); it gives nullptr when a run needs no drawing, or when the offscreen context could
// not be made (logged), and then the run draws nothing.

#include <filesystem>
#include <memory>
#include <string>

#include "app/run/RunOptions.h"

namespace engine {
class World;
}

class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // Draws the world as it stands after its frame.
    virtual void Present(engine::World& world) = 0;
    // Writes the last presented frame as a PNG; false with the reason in error.
    virtual bool WriteScreenshot(const std::filesystem::path& png, std::string& error) = 0;
};

// The presenter of a headless run of these options: nullptr without --screenshot and --stats,
// or when no offscreen context could be made.
std::unique_ptr<FramePresenter> CreateHeadlessPresenter(const RunOptions& options);

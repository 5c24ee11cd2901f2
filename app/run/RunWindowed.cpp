#include "app/run/RunWindowed.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "app/run/FramePacer.h"
#include "app/run/RunSupport.h"
#include "app/run/WindowedRun.h"
#include "engine/render/GlWindow.h"

namespace {

// The refresh rate of the window's display in Hz; 0 when the display does not say.
double RefreshRate(const engine::GlWindow& window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window.sdlWindow());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0.0;
    }
    return mode.refresh_rate;
}

}  // namespace

int RunWindowed(const RunOptions& options, std::ostream& out, std::ostream& err) {
    WindowedRun run(options, out, err, {});
    if (!run.Start()) {
        return run.Finish();
    }
    FramePacer pacer(RefreshRate(run.window()), SDL_GL_GetSwapInterval() != 0);
    while (run.Pass()) {
        // The next frame loads a scene (the game after the start-up picture): it starts at once,
        // since waiting for the display's period would only delay the new scene's first frame.
        if (run.paused() || run.sceneLoadPending()) {
            pacer.Restart();
            continue;
        }
        const double sleep =
            pacer.AfterFrame(Seconds(std::chrono::steady_clock::now().time_since_epoch()));
        if (sleep > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
        }
    }
    return run.Finish();
}

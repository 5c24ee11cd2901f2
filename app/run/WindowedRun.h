#pragma once
// A run in a window, one pass at a time: the desktop's loop calls Pass until it is over, the
// browser calls it from its animation frame callback. SDL window and GL context, the SDL input
// source, the sound device, the preference store and the trace live as long as the run.

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/run/FrameStats.h"
#include "app/run/RunOptions.h"
#include "app/run/RunServices.h"
#include "app/run/RunSupport.h"
#include "app/run/RunTrace.h"
#include "app/run/WindowEvents.h"
#include "engine/input/ScriptedAction.h"

namespace engine {
class GlWindow;
class SdlInput;
class World;
}  // namespace engine
class AutoPlayer;
class GlPresenter;
class SceneClock;
class SoundDevice;
class WorldTrace;

class WindowedRun {
public:
    struct Pacing {
        // Step by the measured time between frames, or (scripted plays that must repeat a
        // headless run's frames) by the fixed frame time of the options.
        bool fixedStep = false;
        // Wait for the events that end a pause instead of returning at once.
        bool waitWhilePaused = true;
        // Draw the still scene while paused (a page's canvas shows nothing it is not redrawn
        // with once the page comes back).
        bool drawWhilePaused = false;
    };

    WindowedRun(const RunOptions& options, std::ostream& out, std::ostream& err, Pacing pacing);
    ~WindowedRun();
    WindowedRun(const WindowedRun&) = delete;
    WindowedRun& operator=(const WindowedRun&) = delete;

    // Opens everything and loads the first scene; false when the run cannot go on (Finish
    // then gives the exit code).
    bool Start();
    // Handles the waiting events, then steps, draws and swaps one frame unless paused. False
    // once the run is over.
    bool Pass();
    // Ends the run: the quit notification (which saves), --stats, the trace. The exit code.
    int Finish();

    bool paused() const { return pause_.paused(); }
    // A scene asked for during the last frame loads at the start of the next.
    bool sceneLoadPending() const;
    // Seconds since the game scene's first frame; nullopt before it.
    std::optional<double> seconds() const;
    engine::GlWindow& window() { return *window_; }
    // The share of the screen's pixels the 3D scene is drawn at (1 until set); after Start.
    void sceneScale(float scale);
    // The GL context was lost and is back, empty: the renderer makes its objects again.
    void ContextRestored();

private:
    bool TimeIsUp() const;
    void Resize();
    void StampStartup() const;

    RunOptions options_;  // with a recording's set-up where the command line gives none
    std::ostream& out_;
    std::ostream& err_;
    Pacing pacing_;
    RunTrace trace_;
    RunRecording recording_;  // its recorder is a source of the world's input
    std::unique_ptr<engine::GlWindow> window_;
    RunServices services_;
    std::unique_ptr<SoundDevice> sound_;
    std::unique_ptr<engine::World> world_;
    SceneClock* clock_ = nullptr;
    engine::SdlInput* sdl_ = nullptr;
    AutoPlayer* bot_ = nullptr;  // --autoplay: an input source of the world
    std::unique_ptr<GlPresenter> presenter_;
    std::unique_ptr<WorldTrace> worldTrace_;
    std::optional<RunScreenshot> screenshot_;
    FrameStats stats_;
    PauseLatch pause_;
    long frame_ = 0;
    bool warmedUp_ = false;
    long frameLimit_ = -1;
    bool quit_ = false;
    bool finished_ = false;
    int status_ = 0;
    std::chrono::steady_clock::time_point last_;
    // With FROSTFINGER_STARTUP_STAMP set, when the window opened (stamped at the first game frame).
    std::optional<std::chrono::steady_clock::time_point> windowOpened_;
};

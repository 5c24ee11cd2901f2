#include "app/RunWindowed.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/AutoPlayer.h"
#include "app/FramePacer.h"
#include "app/FrameStats.h"
#include "app/GameScenes.h"
#include "app/GlPresenter.h"
#include "app/RunSupport.h"
#include "app/RunTrace.h"
#include "app/SceneClock.h"
#include "app/WindowEvents.h"
#include "app/WorldTrace.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInput.h"
#include "engine/render/GlWindow.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Log.h"
#include "engine/system/PreferenceStore.h"
#include "sdk/analytics/AnalyticsLog.h"

namespace {

// The SDL_mixer back-end while the run lasts, when a sound device opens; else silence.
class SoundDevice {
public:
    SoundDevice() {
        std::string error;
        mixer_ = engine::MixerAudio::Open(error);
        if (mixer_) {
            engine::AudioBackend::SetCurrent(mixer_.get());
        } else {
            engine::Log::Warning("no sound (" + error + "); playing silently");
        }
    }
    ~SoundDevice() {
        if (mixer_) {
            engine::AudioBackend::SetCurrent(nullptr);
        }
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

private:
    std::unique_ptr<engine::MixerAudio> mixer_;
};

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
    std::optional<std::vector<engine::ScriptedAction>> script = LoadInputScript(options, err);
    if (!script) {
        return 2;
    }
    RunTrace trace;
    if (!trace.Open(options, out, err)) {
        return 2;
    }
    engine::GlWindowOptions windowOptions;
    windowOptions.size = options.window.value_or(glm::ivec2(540, 960));
    std::string error;
    std::unique_ptr<engine::GlWindow> window = engine::GlWindow::Create(windowOptions, error);
    if (!window) {
        err << "frostfinger: cannot open the window: " << error << '\n';
        return 1;
    }
    engine::Random::InitState(options.seed);
    DataFolderOverride dataFolder(options.dataDir);
    engine::PreferenceStore store(engine::PreferenceStore::DefaultFile());
    Installed<engine::PreferenceStore> installedStore(&store);
    AnalyticsLog analyticsLog(engine::DataFolder::Path() / AnalyticsLog::kFileName);
    Installed<AnalyticsLog> installedAnalyticsLog(&analyticsLog);
    ApplyLevel(options, store);
    SoundDevice sound;

    int status = 0;
    {
        engine::World world;
        const std::string firstScene = GameScenes::Install(world, GameScenes::AssetsFolder());
        SceneClock& clock = world.AddSystem<SceneClock>(GameScenes::ClockedScene(firstScene));
        engine::Input& input = world.System<engine::Input>();
        auto& sdl =
            static_cast<engine::SdlInput&>(input.AddSource(std::make_unique<engine::SdlInput>()));
        if (options.input) {
            input.AddSource(std::make_unique<engine::ScriptedInput>(
                std::move(*script), [&clock] { return clock.seconds(); }));
        }
        AutoPlayer* bot = nullptr;
        if (options.autoplay) {
            bot = &static_cast<AutoPlayer&>(input.AddSource(
                std::make_unique<AutoPlayer>(world, [&clock] { return clock.seconds(); })));
        }
        const auto resize = [&] {
            sdl.SetSurface(window->windowSize(), window->drawableSize());
            input.SetScreenSize(window->drawableSize());
        };
        resize();
        GlPresenter presenter(*window);
        const WorldTrace worldTrace(trace.stream(), world, clock);
        if (!StartFirstScene(world, firstScene, err)) {
            status = 1;
        }

        // --frames and --seconds end a windowed run too (demos, checks under a virtual display),
        // counted from the game scene's first frame; a window runs at the display's rate, so
        // seconds are counted in time, not frames.
        const long frameLimit = options.frames ? *options.frames : -1;
        auto timeIsUp = [&] {
            return options.seconds && clock.seconds().value_or(0.0) >= *options.seconds;
        };
        FramePacer pacer(RefreshRate(*window), SDL_GL_GetSwapInterval() != 0);
        FrameStats stats;
        PauseLatch pause;
        bool quit = status != 0;
        RunScreenshot screenshot(options);
        auto last = std::chrono::steady_clock::now();
        for (long frame = 0; !quit && (frameLimit < 0 || frame < frameLimit) && !timeIsUp();) {
            SDL_Event event;
            // While paused the game does not step; wait for the events that bring it back.
            const bool got = pause.paused() ? SDL_WaitEventTimeout(&event, 100) != 0
                                            : SDL_PollEvent(&event) != 0;
            if (got) {
                const WindowSignal signal = ReadWindowEvent(event);
                quit = quit || signal.quit;
                if (signal.resized) {
                    resize();
                }
                if (const auto changed = pause.Apply(signal.pause)) {
                    world.NotifyApplicationPause(*changed);
                }
                sdl.Handle(event);
                continue;  // drain the queue before the frame
            }
            if (pause.paused()) {
                // Paused or minimised: nothing is drawn; the wait above sleeps.
                last = std::chrono::steady_clock::now();  // no jump in time after a pause
                pacer.Restart();
                continue;
            }
            const auto started = std::chrono::steady_clock::now();
            world.Step(static_cast<float>(Seconds(started - last)));
            last = started;
            const auto stepped = std::chrono::steady_clock::now();
            presenter.Present(world);
            if (clock.seconds()) {
                stats.Add(Seconds(stepped - started),
                          Seconds(std::chrono::steady_clock::now() - stepped));
                ++frame;
                const bool lastFrame = frame == frameLimit || timeIsUp();
                if (!screenshot.AfterFrame(presenter, clock, lastFrame, err)) {
                    status = 1;
                }
            }
            window->Swap();
            const double sleep =
                pacer.AfterFrame(Seconds(std::chrono::steady_clock::now().time_since_epoch()));
            if (sleep > 0.0) {
                std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
            }
        }
        if (status == 0 && !screenshot.CheckTaken(err)) {
            status = 1;
        }
        world.NotifyApplicationQuit();
        if (bot) {
            bot->Report(trace.toStandardOutput() ? err : out);
        }
        if (options.stats) {
            stats.Report(trace.toStandardOutput() ? err : out, true);
        }
    }
    if (!trace.Finish(err)) {
        status = 1;
    }
    return status;
}

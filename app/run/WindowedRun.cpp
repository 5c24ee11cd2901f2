#include "app/run/WindowedRun.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <string>
#include <utility>

#include "app/bot/AutoPlayer.h"
#include "app/run/CheckedData.h"
#include "app/run/GameScenes.h"
#include "app/run/GlPresenter.h"
#include "app/trace/SceneClock.h"
#include "app/trace/WorldTrace.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/GlWindow.h"
#include "engine/render/SceneRenderer.h"
#include "engine/system/Log.h"

// The SDL_mixer back-end while the run lasts, when a sound device opens; else silence. In a
// browser the device opens suspended and sounds from the first touch or click on.
class SoundDevice {
public:
    SoundDevice() {
        // SDL's audio stays up for the run even when no device opens: shutting it down joins
        // SDL's device watcher, which sleeps in 100 ms steps, and that would delay the first
        // frame. The wait moves to the end of the run.
        audioHeld_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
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
            mixer_.reset();
        }
        if (audioHeld_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

private:
    bool audioHeld_ = false;
    std::unique_ptr<engine::MixerAudio> mixer_;
};

namespace {
#ifdef __EMSCRIPTEN__
constexpr std::launch kCheckLaunch = std::launch::deferred;  // the page has no threads
#else
constexpr std::launch kCheckLaunch = std::launch::async;
#endif
}  // namespace

WindowedRun::WindowedRun(const RunOptions& options, std::ostream& out, std::ostream& err,
                         Pacing pacing)
    : options_(options), out_(out), err_(err), pacing_(pacing) {}

WindowedRun::~WindowedRun() {
    if (!finished_) {
        Finish();
    }
}

bool WindowedRun::Start() {
    std::optional<engine::ScriptParse> script = LoadInputScript(options_, err_);
    if (!script) {
        status_ = 2;
        return false;
    }
    if (!trace_.Open(options_, out_, err_)) {
        status_ = 2;
        return false;
    }
    engine::Random::InitState(options_.seed);
    world_ = std::make_unique<engine::World>();
    if (pacing_.fixedStep) {
        world_->time().maximumDeltaTime =
            std::max(world_->time().maximumDeltaTime, static_cast<float>(options_.fixedDt));
    }
    const std::string firstScene = GameScenes::Install(*world_, GameScenes::AssetsFolder());
    // Opening the window and its GL context is most of the start-up and uses no asset: the data
    // check reads and checks every template meanwhile. Nothing here touches the asset cache
    // until the check is over.
    CheckedData& checked = world_->System<CheckedData>();
    std::future<int> check = std::async(kCheckLaunch, [&checked, &firstScene] {
        return GameScenes::CheckData(firstScene, checked.templates);
    });
    engine::GlWindowOptions windowOptions;
    windowOptions.size = options_.window.value_or(glm::ivec2(540, 960));
    std::string error;
    window_ = engine::GlWindow::Create(windowOptions, error);
    if (window_ && std::getenv("FROSTFINGER_STARTUP_STAMP")) {
        windowOpened_ = std::chrono::steady_clock::now();
    }
    const int problems = check.get();
    if (!window_) {
        err_ << "frostfinger: cannot open the window: " << error << '\n'
             << "frostfinger: run with --headless to play without a window\n";
        status_ = 1;
        return false;
    }
    if (!services_.Open(options_, recording_, window_->drawableSize(), err_)) {
        status_ = 2;
        return false;
    }
    sound_ = std::make_unique<SoundDevice>();

    services_.Inputs(*world_, firstScene, options_, *script, recording_,
                     std::make_unique<engine::SdlInput>(), false);
    clock_ = &services_.clock();
    sdl_ = static_cast<engine::SdlInput*>(services_.platform());
    bot_ = services_.bot();
    Resize();
    presenter_ = std::make_unique<GlPresenter>(*window_);
    worldTrace_ = std::make_unique<WorldTrace>(trace_.stream(), *world_, *clock_);
    screenshot_.emplace(options_);
    // --frames and --seconds end a windowed run too (demos, checks under a virtual display),
    // counted from the game scene's first frame.
    frameLimit_ = options_.frames ? *options_.frames : -1;
    if (!StartCheckedScene(*world_, firstScene, problems, err_)) {
        status_ = 1;
        return false;
    }
    last_ = std::chrono::steady_clock::now();
    return true;
}

void WindowedRun::Resize() {
    sdl_->SetSurface(window_->windowSize(), window_->drawableSize());
    world_->System<engine::Input>().SetScreenSize(window_->drawableSize());
}

void WindowedRun::sceneScale(float scale) {
    presenter_->renderer().sceneScale(scale);
}

void WindowedRun::ContextRestored() {
    presenter_->renderer().ContextRestored();
}

bool WindowedRun::sceneLoadPending() const {
    return world_ && world_->sceneLoadPending();
}

std::optional<double> WindowedRun::seconds() const {
    return clock_ ? clock_->seconds() : std::nullopt;
}

bool WindowedRun::TimeIsUp() const {
    // Without a fixed step, a window runs at the display's rate: seconds are counted in time.
    return options_.seconds && clock_->seconds().value_or(0.0) >= *options_.seconds;
}

bool WindowedRun::Pass() {
    if (status_ != 0 || quit_ || (frameLimit_ >= 0 && frame_ >= frameLimit_) || TimeIsUp()) {
        return false;
    }
    SDL_Event event;
    // While paused the game does not step; wait for the events that bring it back.
    bool got = pause_.paused() && pacing_.waitWhilePaused ? SDL_WaitEventTimeout(&event, 100) != 0
                                                          : SDL_PollEvent(&event) != 0;
    // The whole queue goes before the frame.
    for (; got; got = SDL_PollEvent(&event) != 0) {
        const WindowSignal signal = ReadWindowEvent(event);
        quit_ = quit_ || signal.quit;
        if (signal.resized) {
            Resize();
        }
        if (const auto changed = pause_.Apply(signal.pause)) {
            world_->NotifyApplicationPause(*changed);
        }
        sdl_->Handle(event);
    }
    if (quit_) {
        return false;
    }
    if (pause_.paused()) {
        // Paused or minimised: nothing is drawn, unless the still scene must stay on screen.
        last_ = std::chrono::steady_clock::now();  // no jump in time after a pause
        if (pacing_.drawWhilePaused) {
            presenter_->Present(*world_);
            window_->Swap();
        }
        return true;
    }
    const auto started = std::chrono::steady_clock::now();
    const float dt = pacing_.fixedStep ? static_cast<float>(options_.fixedDt)
                                       : static_cast<float>(Seconds(started - last_));
    recording_.FrameTime(dt);
    world_->Step(dt);
    last_ = started;
    const auto stepped = std::chrono::steady_clock::now();
    // The start-up picture's frames have time to spare (its first one is on screen by now):
    // the game's first frame then finds its programs compiled.
    if (!warmedUp_ && !clock_->seconds() && world_->time().frameCount > 1) {
        presenter_->WarmUp();
        warmedUp_ = true;
    }
    presenter_->Present(*world_);
    if (clock_->seconds()) {
        stats_.Add(Seconds(stepped - started), Seconds(std::chrono::steady_clock::now() - stepped));
        ++frame_;
        const bool lastFrame = frame_ == frameLimit_ || TimeIsUp();
        if (!screenshot_->AfterFrame(*presenter_, *clock_, lastFrame, err_)) {
            status_ = 1;
        }
    }
    window_->Swap();
    if (frame_ == 1 && windowOpened_) {
        StampStartup();
        windowOpened_.reset();
    }
    return true;
}

// On the steady clock (CLOCK_MONOTONIC), which a launcher reads too: process start to the first
// game frame is measured from outside, loading the program and its libraries included.
void WindowedRun::StampStartup() const {
    const auto at = [](std::chrono::steady_clock::time_point t) {
        return std::to_string(Seconds(t.time_since_epoch()));
    };
    err_ << "frostfinger: start-up: window open at " << at(*windowOpened_)
         << " s, first game frame swapped at " << at(std::chrono::steady_clock::now())
         << " s (steady clock)\n";
}

int WindowedRun::Finish() {
    if (finished_) {
        return status_;
    }
    finished_ = true;
    if (world_) {
        if (status_ == 0 && !screenshot_->CheckTaken(err_)) {
            status_ = 1;
        }
        if (!recording_.Finish(err_)) {
            status_ = 1;
        }
        services_.ReportUnplayed(options_, err_);
        world_->NotifyApplicationQuit();
        if (options_.stats) {
            stats_.Report(trace_.toStandardOutput() ? err_ : out_, true);
        }
        if (bot_) {
            bot_->Report(trace_.toStandardOutput() ? err_ : out_);
        }
        // The trace goes first, then the world, before the services it used.
        worldTrace_.reset();
        presenter_.reset();
        world_.reset();
    }
    sound_.reset();
    services_.Close();
    window_.reset();
    if (!trace_.Finish(err_)) {
        status_ = 1;
    }
    return status_;
}

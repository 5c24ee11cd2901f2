/*
 * Steps a world frame by frame without a visible window and turns whatever goes wrong on the way
 * into one exit code. Run reads the input script first, because a recording may change the options
 * that the trace, the screen size and the seed are then taken from. The frame loop has two phases:
 * start-up steps, which are limited in time and not counted, and game frames, which are timed,
 * drawn if there is a presenter, and counted. Status carries a failure out of the loop, and the
 * closing steps run in any case, with the world still alive until its inputs and recording are
 * done with.
 */
#include "app/run/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "app/bot/AutoPlayer.h"
#include "app/bot/SoakInput.h"
#include "app/run/FramePresenter.h"
#include "app/run/FrameStats.h"
#include "app/run/GameScenes.h"
#include "app/run/RunServices.h"
#include "app/run/RunSupport.h"
#include "app/run/RunTrace.h"
#include "app/run/StopSignals.h"
#include "app/trace/SceneClock.h"
#include "app/trace/WorldTrace.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

// After a soak: lifts the finger, loads the game scene afresh and makes its first frame, so that
// every static event should have the handlers it had after start-up; reports both.
bool HeadlessRun::EndSoak(engine::World& world, SoakInput& soak, const std::string& gameScene,
                          const std::vector<std::size_t>& atStart, float dt) {
    soak.Stop();
    world.Step(dt);
    if (!world.LoadSceneNow(gameScene)) {
        err_ << "frostfinger: --soak: the game scene did not load again\n";
        return false;
    }
    world.Step(dt);
    const std::vector<std::size_t> atEnd = engine::StaticEvents::Counts();
    std::size_t before = 0;
    std::size_t after = 0;
    std::size_t leaking = 0;
    // With the trace on standard output, the report goes to standard error so that its lines do
    // not mix with the trace's.
    std::ostream& out = options_.trace && *options_.trace == "-" ? err_ : out_;
    for (std::size_t k = 0; k < atEnd.size(); ++k) {
        // An event that was not yet listed after start-up counts as having had no handlers. With
        // {2, 1} at the start and {2, 1, 1} now, event #2 went from 0 to 1 and is reported. Fewer
        // handlers than before count as a difference too.
        const std::size_t then = k < atStart.size() ? atStart[k] : 0;
        before += then;
        after += atEnd[k];
        if (atEnd[k] != then) {
            ++leaking;
            out << "soak: static event #" << k << " had " << then << " handlers after start-up, "
                << atEnd[k] << " now\n";
        }
    }
    soak.Report(out, options_.FrameCount());
    out << "soak: " << atEnd.size() << " static events, " << before << " handlers after start-up, "
        << after << " after the soak: "
        << (leaking == 0 ? "no leaks" : std::to_string(leaking) + " events differ") << '\n';
    return leaking == 0;
}

HeadlessRun::HeadlessRun(const RunOptions& options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err) {}

// Failures before the world exists return at once. After that they only set status, so that the
// recording is finished and the quit notification still goes out.
int HeadlessRun::Run() {
    // Arguments that name files are checked before anything starts.
    std::optional<engine::ScriptParse> script = LoadInputScript(options_, err_);
    if (!script) {
        return 2;
    }
    RunTrace trace;
    if (!trace.Open(options_, out_, err_)) {
        return 2;
    }
    // Read after LoadInputScript, so that a recording's window size counts when the command line
    // gives none.
    const glm::ivec2 screen = options_.window.value_or(glm::ivec2(1080, 1920));
    RunRecording recording;
    std::unique_ptr<FramePresenter> presenter = CreateHeadlessPresenter(options_);
    // A run without a presenter goes on undrawn; only a requested screenshot makes that an error.
    if (options_.screenshot && !presenter) {
        err_ << "frostfinger: --screenshot: the headless renderer did not start (see above)\n";
        return 1;
    }

    engine::Random::InitState(options_.seed);
    RunServices services;
    if (!services.Open(options_, recording, screen, err_)) {
        return 2;
    }

    const StopSignals stopSignals;
    const float dt = static_cast<float>(options_.fixedDt);
    // A recording's frames take the times they took; the run ends with them unless told.
    const std::vector<float>& frameTimes = script->frameTimes;
    // An explicit --seconds or --frames wins over the recording's length. Past the last recorded
    // time such a run goes on at the fixed step.
    const bool toTheEnd = !frameTimes.empty() && !options_.seconds && !options_.frames;
    int status = 0;
    {
        // The world lives in this inner block so that it is gone before the trace is finished and
        // before services, declared outside, takes down what the world uses.
        engine::World world;
        // Raises the world's longest step to the fixed one where needed, so that a large fixed
        // step is not cut short. It is not lowered, and recorded frame times do not raise it.
        world.time().maximumDeltaTime = std::max(world.time().maximumDeltaTime, dt);
        const std::string firstScene = GameScenes::Install(world, GameScenes::AssetsFolder());

        services.Inputs(world, firstScene, options_, *script, recording, nullptr,
                        !frameTimes.empty());
        SceneClock& clock = services.clock();
        engine::Input& input = world.System<engine::Input>();
        input.SetScreenSize(screen);
        AutoPlayer* bot = services.bot();

        const WorldTrace worldTrace(trace.stream(), world, clock);
        // On failure the loop below makes no frame, but the closing steps after it still run.
        if (!StartFirstScene(world, firstScene, err_)) {
            status = 1;
        }

        SoakInput* soak = nullptr;
        std::vector<std::size_t> handlersAtStart;
        FrameStats stats;
        RunScreenshot screenshot(options_);
        // --frames and --seconds count from the game scene's first frame; the start-up scene's
        // frames come before them and are not drawn, since nothing shows them.
        const long frames = toTheEnd ? std::numeric_limits<long>::max() : options_.FrameCount();
        StartupLimit startup;
        std::size_t step = 0;
        // Here i counts game frames only, while step counts every step taken and so indexes
        // frameTimes. With three start-up steps and --frames 2, the loop makes five steps and ends
        // with i at 2.
        for (long i = 0; i < frames && status == 0;) {
            if (toTheEnd && step == frameTimes.size()) {
                break;
            }
            if (const int signal = StopSignals::Received(); signal != 0) {
                err_ << "frostfinger: stopped by signal " << signal << " after " << i
                     << " frames\n";
                status = StopSignals::ExitCode(signal);
                break;
            }
            const float frameTime = step < frameTimes.size() ? frameTimes[step] : dt;
            ++step;
            const auto started = std::chrono::steady_clock::now();
            recording.FrameTime(frameTime);
            world.Step(frameTime);
            // The clock has no time until the game scene starts. Such a step skips drawing,
            // statistics and the count, and only StartupLimit keeps a start-up that never gets
            // there from looping on.
            if (!clock.seconds()) {
                // As far as the world went: a long recorded frame is cut to its longest step.
                if (!startup.Wait(std::min(frameTime, world.time().maximumDeltaTime), err_)) {
                    status = 1;
                }
                continue;
            }
            const auto stepped = std::chrono::steady_clock::now();
            if (presenter) {
                presenter->Present(world);
            }
            stats.Add(Seconds(stepped - started),
                      Seconds(std::chrono::steady_clock::now() - stepped));
            // A run to the end of a recording has no known frame count, so its last frame is the
            // one that used up the last frame time.
            const bool lastFrame = i == frames - 1 || (toTheEnd && step == frameTimes.size());
            if (presenter && !screenshot.AfterFrame(*presenter, clock, lastFrame, err_)) {
                status = 1;
            }
            // The counts are taken before the soak's source is added, so they describe the game
            // untouched by random input.
            if (options_.soak && i == 0) {
                // The soak starts once the game scene has made its first frame.
                handlersAtStart = engine::StaticEvents::Counts();
                soak = &static_cast<SoakInput&>(
                    input.AddSource(std::make_unique<SoakInput>(world, options_.seed)));
            }
            ++i;
        }
        // Without this a recording that ends during start-up would pass as a success with no game
        // frame made.
        if (status == 0 && toTheEnd && !clock.seconds()) {
            err_ << "frostfinger: --input " << options_.input->string() << ": line "
                 << script->framesLine << ": its " << frameTimes.size()
                 << " frame times end before the start-up reaches the game scene\n";
            status = 1;
        }
        // Asked only when nothing else failed, since a run cut short would otherwise also complain
        // about its screenshot.
        if (status == 0 && !screenshot.CheckTaken(err_)) {
            status = 1;
        }

        if (soak && status == 0 &&
            !EndSoak(world, *soak, GameScenes::ClockedScene(firstScene), handlersAtStart, dt)) {
            status = 1;
        }
        // The recorder is one of the input sources of the world, so it has to be flushed before
        // the world goes.
        if (!recording.Finish(err_)) {
            status = 1;
        }
        services.ReportUnplayed(options_, err_);
        // Sent after a failure or a stop signal as well, so that the saves made on quitting are
        // not lost.
        world.NotifyApplicationQuit();
        if (bot) {
            bot->Report(trace.toStandardOutput() ? err_ : out_);
        }
        if (options_.stats) {
            // Beside a trace on standard output, the figures go to standard error.
            stats.Report(trace.toStandardOutput() ? err_ : out_, presenter != nullptr);
        }
    }
    // Last, because the world and its trace may write to the stream until they are destroyed.
    if (!trace.Finish(err_)) {
        status = 1;
    }
    return status;
}

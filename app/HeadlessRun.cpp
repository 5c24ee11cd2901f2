#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "app/FramePresenter.h"
#include "app/FrameStats.h"
#include "app/GameScenes.h"
#include "app/RunSupport.h"
#include "app/RunTrace.h"
#include "app/SceneClock.h"
#include "app/WorldTrace.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/system/DataFolder.h"
#include "engine/system/PreferenceStore.h"
#include "sdk/analytics/AnalyticsLog.h"

HeadlessRun::HeadlessRun(const RunOptions& options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err) {}

int HeadlessRun::Run() {
    // Arguments that name files are checked before anything starts.
    std::optional<std::vector<engine::ScriptedAction>> script = LoadInputScript(options_, err_);
    if (!script) {
        return 2;
    }
    RunTrace trace;
    if (!trace.Open(options_, out_, err_)) {
        return 2;
    }
    std::unique_ptr<FramePresenter> presenter = CreateHeadlessPresenter(options_);
    if (options_.screenshot && !presenter) {
        err_ << "frostfinger: --screenshot: this build has no renderer yet\n";
        return 1;
    }

    engine::Random::InitState(options_.seed);
    DataFolderOverride dataFolder(options_.dataDir);
    engine::PreferenceStore store(engine::PreferenceStore::DefaultFile());
    Installed<engine::PreferenceStore> installedStore(&store);
    AnalyticsLog analyticsLog(engine::DataFolder::Path() / AnalyticsLog::kFileName);
    Installed<AnalyticsLog> installedAnalyticsLog(&analyticsLog);
    ApplyLevel(options_, store);
    TracedHaptics haptics;
    Installed<engine::Haptics> installedHaptics(&haptics);

    const float dt = static_cast<float>(options_.fixedDt);
    int status = 0;
    {
        engine::World world;
        world.time().maximumDeltaTime = std::max(world.time().maximumDeltaTime, dt);
        const std::string firstScene = GameScenes::Install(world, GameScenes::AssetsFolder());

        SceneClock& clock = world.AddSystem<SceneClock>(GameScenes::ClockedScene(firstScene));
        engine::Input& input = world.System<engine::Input>();
        const glm::ivec2 screen = options_.window.value_or(glm::ivec2(1080, 1920));
        input.SetScreenSize(screen);
        if (options_.input) {
            input.AddSource(std::make_unique<engine::ScriptedInput>(
                std::move(*script), [&clock] { return clock.seconds(); }));
        }

        const WorldTrace worldTrace(trace.stream(), world, clock);
        if (!StartFirstScene(world, firstScene, err_)) {
            status = 1;
        }

        FrameStats stats;
        RunScreenshot screenshot(options_);
        // --frames and --seconds count from the game scene's first frame; the start-up scene's
        // frames come before them and are not drawn, since nothing shows them.
        const long frames = options_.FrameCount();
        StartupLimit startup(options_.fixedDt);
        for (long i = 0; i < frames && status == 0;) {
            const auto started = std::chrono::steady_clock::now();
            world.Step(dt);
            if (!clock.seconds()) {
                if (!startup.Wait(err_)) {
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
            if (presenter && !screenshot.AfterFrame(*presenter, clock, i == frames - 1, err_)) {
                status = 1;
            }
            ++i;
        }
        if (status == 0 && !screenshot.CheckTaken(err_)) {
            status = 1;
        }

        world.NotifyApplicationQuit();
        if (options_.stats) {
            // Beside a trace on standard output, the figures go to standard error.
            stats.Report(trace.toStandardOutput() ? err_ : out_, presenter != nullptr);
        }
    }
    if (!trace.Finish(err_)) {
        status = 1;
    }
    return status;
}

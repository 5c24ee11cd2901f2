// From the program's start to the game scene's first frame, less the fixed 2 s wait of the
// start-up scene: reading the assets, the data check of both scenes, the start-up scene with the
// settings store and the SDK object, and loading the game scene. Frames step at 1/60 s without
// waiting, as a headless run does, so the wall time measured is what a player waits beyond
// the 2 seconds. A first run (no settings store yet) and a later one (the store to decrypt).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/run/GameScenes.h"
#include "app/run/RunSupport.h"
#include "app/startup/AppInitializer.h"
#include "app/trace/SceneClock.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/system/DataFolder.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Reachability.h"
#include "engine/system/RecordingHaptics.h"
#include "sdk/store/KeppaPersistentPath.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Start to the game scene's first frame; the number of frames it took.
long StartToFirstGameFrame(benchmark::State& state, std::ostream& err) {
    engine::World world;
    const std::string first = GameScenes::Install(world, FF_ASSETS_DIR);
    SceneClock& clock = world.AddSystem<SceneClock>(GameScenes::ClockedScene(first));
    world.System<engine::Input>();
    if (!StartFirstScene(world, first, err)) {
        return -1;
    }
    long frames = 0;
    while (!clock.seconds() && frames < 1000) {
        world.Step(kDt);
        ++frames;
    }
    state.PauseTiming();
    world.NotifyApplicationQuit();  // the first run's store is written here, after the frame
    state.ResumeTiming();
    return frames;
}

void Startup(benchmark::State& state, bool storeExists) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("ff-startup-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::DataFolder::Set(data);
    engine::PreferenceStore prefs;
    engine::PreferenceStore::SetCurrent(&prefs);
    engine::RecordingHaptics haptics;
    engine::Haptics::SetCurrent(&haptics);
    engine::Reachability::SetOverride(true);
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::Clear();  // as a new process: nothing cached
        if (!storeExists) {
            std::filesystem::remove(data / "AppSettings.keppa");
        }
        state.ResumeTiming();
        frames = StartToFirstGameFrame(state, std::cerr);
        if (frames < 0) {
            state.SkipWithError("the game's data did not check");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    engine::Reachability::SetOverride(std::nullopt);
    engine::Haptics::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::DataFolder::Set({});
    std::filesystem::remove_all(data);
}

void BM_StartupFirstRun(benchmark::State& state) {
    Startup(state, false);
}
BENCHMARK(BM_StartupFirstRun)->Unit(benchmark::kMillisecond);

void BM_StartupWithStore(benchmark::State& state) {
    Startup(state, true);
}
BENCHMARK(BM_StartupWithStore)->Unit(benchmark::kMillisecond);

// The program itself, from exec to its exit after the game scene's first frame: loading the
// binary, SDL and the same start-up as above (headless frames do not wait the 2 s).
void BM_ProgramToFirstGameFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("ff-startup-bench-p" + std::to_string(::getpid()));
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                                FF_PROGRAM + " --headless --frames 1 --data-dir " + data.string() +
                                " >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ProgramToFirstGameFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

namespace {

struct WindowedStart {
    double window = 0.0;     // seconds from the launch to the window's opening
    double firstGame = 0.0;  // from the launch to the game scene's first frame swapped
};

// One windowed run of the program with --frames 1, its start-up stamps read from its standard
// error; nullopt when it failed or printed none.
std::optional<WindowedStart> LaunchWindowed(const std::string& dataDir) {
    std::vector<std::string> env{"FROSTFINGER_STARTUP_STAMP=1"};
    for (char** e = environ; *e; ++e) {
        env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string program = FF_PROGRAM;
    std::string frames = "--frames";
    std::string one = "1";
    std::string dataFlag = "--data-dir";
    std::string data = dataDir;
    char* argv[] = {program.data(),  frames.data(), one.data(),
                    dataFlag.data(), data.data(),   nullptr};
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const double launched = Seconds(std::chrono::steady_clock::now().time_since_epoch());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const std::size_t at = text.find("start-up: window open at ");
    double window = 0.0;
    double first = 0.0;
    if (at == std::string::npos ||
        std::sscanf(text.c_str() + at,
                    "start-up: window open at %lf s, first game frame swapped at %lf", &window,
                    &first) != 2) {
        return std::nullopt;
    }
    return WindowedStart{window - launched, first - launched};
}

// The program in a window (a display is needed: a desktop, or Xvfb with DISPLAY set), from its
// launch to the swap of the game scene's first frame, less the start-up scene's fixed wait;
// the settings store exists (a later start). "window_ms": from the launch to the window's
// opening. A windowed run paces its frames to the display, so this is what a player waits.
void BM_WindowedToFirstGameFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (run it under Xvfb, with DISPLAY set)");
        return;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("ff-startup-bench-w" + std::to_string(::getpid()));
    if (!LaunchWindowed(data.string())) {  // writes the settings store
        state.SkipWithError("the program failed in a window");
        std::filesystem::remove_all(data);
        return;
    }
    double windowSum = 0.0;
    for (auto _ : state) {
        const std::optional<WindowedStart> run = LaunchWindowed(data.string());
        if (!run) {
            state.SkipWithError("the program failed in a window");
            break;
        }
        state.SetIterationTime(run->firstGame - AppInitializer::kEnterGameDelay);
        windowSum += run->window;
    }
    state.counters["window_ms"] =
        benchmark::Counter(1000.0 * windowSum, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_WindowedToFirstGameFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);

}  // namespace

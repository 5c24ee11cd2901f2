// From the program's start to the game scene's first frame, less the fixed 2 s wait of the
// start-up scene: reading the assets, the data check of both scenes, the start-up scene with the
// settings store and the SDK object, and loading the game scene. Frames step at 1/60 s without
// waiting, as a headless run does, so the wall time measured is what a player waits beyond
// the 2 seconds. A first run (no settings store yet) and a later one (the store to decrypt).

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/GameScenes.h"
#include "app/RunSupport.h"
#include "app/SceneClock.h"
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

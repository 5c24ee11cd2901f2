// Every view of the game at its busiest moment, at 720 × 1280 under the offscreen driver: the
// first screen, drilling, fishing, the face with the flame, each igloo stage, the bear's charge
// and skinning. Each view is reached with the input a player would give, drawn all the way so
// that every program it needs is compiled, and then timed frame by frame: update (the world's
// step, physics included) and render (drawing and waiting for the pixels) apart, as median and
// p95, with the allocations each makes. A sky-only frame is timed in the same benchmark, just
// before, since the machine's speed drifts between runs. No trace is attached, as in play.
//
// Counters are in microseconds; x_sky is the median frame over the median sky frame.
// With FF_ALLOC_STACKS set, the call stacks of the update's allocations in the timed frames
// are printed to standard error, for addr2line.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearCatchingSubGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "app/run/GameScenes.h"
#include "bench/render/BenchRenderer.h"
#include "bench/render/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BulletMemory.h"
#include "engine/render/SceneRenderer.h"
#include "engine/system/Haptics.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/RecordingHaptics.h"

namespace {

using BenchRenderer::kDt;
using BenchRenderer::kScreen;
using Clock = std::chrono::steady_clock;

constexpr glm::vec2 kCentre = glm::vec2(kScreen) * 0.5f;
constexpr int kFrames = 120;  // 2 s of play
constexpr int kSkyFrames = 60;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The value below which `share` of the samples lie (nearest rank).
double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) {
        return 0.0;
    }
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())) - 1.0);
    const auto at =
        samples.begin() + static_cast<std::ptrdiff_t>(std::min(rank, samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

// Update and render times of a stretch of frames, and what they allocated.
struct Timings {
    std::vector<double> update;
    std::vector<double> render;
    std::vector<double> frame;
    std::uint64_t updateAllocations = 0;
    std::uint64_t renderAllocations = 0;
    bool recordStacks = std::getenv("FF_ALLOC_STACKS") != nullptr;

    explicit Timings(std::size_t frames) {
        update.reserve(frames);
        render.reserve(frames);
        frame.reserve(frames);
    }
    // One stepped and drawn frame.
    void Frame(engine::World& world, engine::SceneRenderer& renderer) {
        const std::uint64_t before = CountingAllocator::Count();
        CountingAllocator::RecordStacks(recordStacks);
        const Clock::time_point start = Clock::now();
        world.Step(kDt);
        const Clock::time_point stepped = Clock::now();
        CountingAllocator::RecordStacks(false);
        const std::uint64_t afterStep = CountingAllocator::Count();
        renderer.Render(world, kScreen);
        engine::SceneRenderer::Finish();
        const Clock::time_point drawn = Clock::now();
        renderAllocations += CountingAllocator::Count() - afterStep;
        updateAllocations += afterStep - before;
        update.push_back(Micros(stepped - start));
        render.push_back(Micros(drawn - stepped));
        frame.push_back(Micros(drawn - start));
    }
};

// The median sky-only frame, drawn by the same renderer.
double SkyFrame() {
    engine::World world;
    engine::GameObject& go = world.CreateGameObject("Camera");
    go.tag("MainCamera");
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SkyGradient;
    engine::SceneRenderer& renderer = BenchRenderer::Get();
    Timings sky(kSkyFrames);
    sky.recordStacks = false;
    for (int i = 0; i < kSkyFrames; ++i) {
        sky.Frame(world, renderer);
    }
    return Percentile(sky.frame, 0.5);
}

// The game scene on one level, driven like a player: every frame stepped and drawn.
class GameView {
public:
    explicit GameView(int level) {
        engine::PreferenceStore::SetCurrent(&prefs_);
        engine::Haptics::SetCurrent(&haptics_);
        prefs_.SetInt("CurrentLevelId", level);
        GameScenes::Install(world, FF_ASSETS_DIR);
        world.System<engine::Input>().SetScreenSize(kScreen);
        loaded_ = world.LoadSceneNow("Game");
    }
    ~GameView() {
        engine::Haptics::SetCurrent(nullptr);
        engine::PreferenceStore::SetCurrent(nullptr);
    }
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    bool loaded() const { return loaded_; }
    double now() const { return clock_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            while (next_ < script_.size() && script_[next_].time <= clock_ + 1e-9) {
                Push(script_[next_++].event);
            }
            world.Step(kDt);
            BenchRenderer::Get().Render(world, kScreen);
            engine::SceneRenderer::Finish();
            clock_ += kDt;
        }
    }
    void Run(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
    // Steps until `done` holds, for at most `seconds`; whether it came.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt) && !done(); ++i) {
            Step();
        }
        return done();
    }
    void Push(const engine::InputEvent& event) { world.System<engine::Input>().Push(event); }
    void Press(glm::vec2 at = kCentre) {
        Push(engine::InputEvent::Down(at));
        Step();
    }
    void Release() {
        Push(engine::InputEvent::Up());
        Step();
    }
    // The tap that starts the level.
    void StartLevel() {
        Step();
        Press();
        Release();
        Step(2);
    }
    // Input to play from now on, at the times of the script (from the scene's load).
    bool Script(const char* text) {
        const engine::ScriptParse parse = engine::ScriptedInput::Parse(text);
        script_ = parse.actions;
        next_ = 0;
        return parse.ok();
    }

    // Times up to `frames` frames while `going` holds; `each(frame)` gives the frame's input.
    template <class Going, class Each>
    void Measure(benchmark::State& state, int frames, Going going, Each each) {
        const double sky = SkyFrame();
        engine::SceneRenderer& renderer = BenchRenderer::Get();
        Timings timings(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames && going(); ++i) {
            each(i);
            while (next_ < script_.size() && script_[next_].time <= clock_ + 1e-9) {
                Push(script_[next_++].event);
            }
            timings.Frame(world, renderer);
            clock_ += kDt;
        }
        if (timings.recordStacks) {
            std::fputs("update allocations of the view reported next:\n", stderr);
            CountingAllocator::PrintStacks(stderr);
        }
        const auto count = static_cast<double>(timings.frame.size());
        if (count == 0) {
            state.SkipWithError("the view ended before it was timed");
            return;
        }
        const double frame = Percentile(timings.frame, 0.5);
        state.counters["frames"] = count;
        state.counters["upd_med"] = Percentile(timings.update, 0.5);
        state.counters["upd_p95"] = Percentile(timings.update, 0.95);
        state.counters["ren_med"] = Percentile(timings.render, 0.5);
        state.counters["ren_p95"] = Percentile(timings.render, 0.95);
        state.counters["frm_med"] = frame;
        state.counters["frm_p95"] = Percentile(timings.frame, 0.95);
        state.counters["sky_med"] = sky;
        state.counters["x_sky"] = frame / sky;
        state.counters["draws"] = renderer.stats().drawCalls;
        state.counters["tris"] = static_cast<double>(renderer.stats().triangles);
        state.counters["upd_allocs"] = static_cast<double>(timings.updateAllocations) / count;
        state.counters["ren_allocs"] = static_cast<double>(timings.renderAllocations) / count;
        // What Bullet's pool has taken from the heap in this process so far: its peak.
        state.counters["bt_pool_kb"] =
            static_cast<double>(engine::BulletMemory::Installed().stats().heldBytes) / 1024.0;
    }
    template <class Going>
    void Measure(benchmark::State& state, int frames, Going going) {
        Measure(state, frames, going, [](int) {});
    }
    void Measure(benchmark::State& state, int frames = kFrames) {
        Measure(state, frames, [] { return true; });
    }

    engine::World world;

private:
    engine::PreferenceStore prefs_;
    engine::RecordingHaptics haptics_;
    bool loaded_ = false;
    double clock_ = 0.0;
    std::vector<engine::ScriptedAction> script_;
    std::size_t next_ = 0;
};

// Runs `view` once per benchmark iteration on a fresh game of `level`.
template <class View>
void OnLevel(benchmark::State& state, int level, View view) {
    for (auto _ : state) {
        GameView game(level);
        if (!game.loaded()) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        view(state, game);
    }
}

void BM_FirstScreen(benchmark::State& state) {
    OnLevel(state, 1, [&](benchmark::State& s, GameView& game) {
        game.Run(1.0);
        game.Measure(s);
    });
}

// The drill held from rest: it turns, the shavings fly and the ice has not given way yet.
void BM_Drilling(benchmark::State& state) {
    OnLevel(state, 1, [&](benchmark::State& s, GameView& game) {
        game.StartLevel();
        game.Run(0.4);
        game.Push(engine::InputEvent::Down(kCentre));
        game.Step(30);
        game.Measure(s);
    });
}

// Untouched, every fish swims its lap in view.
void BM_Fishing(benchmark::State& state) {
    OnLevel(state, 2, [&](benchmark::State& s, GameView& game) {
        game.StartLevel();
        game.Run(1.0);
        game.Measure(s);
    });
}

// The finger sweeps rows across the face at 400 px/s (of a 1080-wide screen) with the flame lit.
glm::vec2 SweepAt(int frame) {
    constexpr float kScale = static_cast<float>(kScreen.x) / 1080.0f;
    constexpr float kRow = 680.0f;
    const float travelled = 400.0f * kDt * static_cast<float>(frame);
    const int row = static_cast<int>(travelled / kRow);
    const float along = travelled - kRow * static_cast<float>(row);
    const float x = row % 2 == 0 ? 200.0f + along : 880.0f - along;
    const float y = 1420.0f - 70.0f * static_cast<float>(row % 13);
    return glm::vec2(x, y) * kScale;
}

void BM_FaceWithFlame(benchmark::State& state) {
    OnLevel(state, 3, [&](benchmark::State& s, GameView& game) {
        game.StartLevel();
        game.Run(2.0);  // the camera's move to the face
        game.Push(engine::InputEvent::Down(SweepAt(0)));
        int frame = 0;
        for (; frame < 30; ++frame) {
            game.Push(engine::InputEvent::Move(SweepAt(frame)));
            game.Step();
        }
        game.Measure(
            s, kFrames, [] { return true; },
            [&](int i) { game.Push(engine::InputEvent::Move(SweepAt(frame + i))); });
    });
}

// The igloo's three stages: hold to saw, scrub the sides, hold to build.
constexpr const char* kIglooScript = R"(0.50 down 360 640
    0.60 up
    1.00 down 360 640
    2.50 up
    2.80 down 360 640
    5.00 up
    9.50 down PolishTop
    11.50 up
    11.70 down PolishLeft
    13.70 up
    13.90 down PolishBot
    15.90 up
    19.20 down 360 640
    23.00 up)";

void Igloo(benchmark::State& state, double from, double to) {
    OnLevel(state, 4, [&](benchmark::State& s, GameView& game) {
        if (!game.Script(kIglooScript)) {
            s.SkipWithError("the igloo script does not parse");
            return;
        }
        game.RunUntil([&] { return game.now() >= from; }, from + 1.0);
        game.Measure(s, kFrames, [&] { return game.now() < to; });
    });
}
void BM_IglooCutting(benchmark::State& state) {
    Igloo(state, 2.9, 4.25);
}
void BM_IglooPolishing(benchmark::State& state) {
    Igloo(state, 9.6, 11.4);
}
void BM_IglooConstruction(benchmark::State& state) {
    Igloo(state, 19.4, 21.4);
}

BearBehaviour& Bear(GameView& game) {
    auto* bearGame = game.world.FindObjectOfType<BearSkinningSurvivorGame>();
    return *bearGame->FindSubGame<BearCatchingSubGame>()->bearBehaviour();
}

// The cage dropped as the bear walks off: it charges at the player.
void BM_BearCharge(benchmark::State& state) {
    OnLevel(state, 5, [&](benchmark::State& s, GameView& game) {
        game.StartLevel();
        BearBehaviour& bear = Bear(game);
        game.RunUntil([&] { return bear.isWaiting(); }, 30.0);
        game.RunUntil([&] { return !bear.isWaiting(); }, 30.0);
        game.Press();
        game.Release();
        if (!game.RunUntil([&] { return bear.isAttacking(); }, 2.0)) {
            s.SkipWithError("the bear did not charge");
            return;
        }
        game.Measure(s, kFrames, [&] { return bear.isAttacking(); });
    });
}

// The bear caught under the cage and a new hold cutting its skin.
void BM_BearSkinning(benchmark::State& state) {
    OnLevel(state, 5, [&](benchmark::State& s, GameView& game) {
        game.StartLevel();
        BearBehaviour& bear = Bear(game);
        game.RunUntil([&] { return bear.isWaiting(); }, 30.0);
        game.Run(1.0);
        game.Press();
        game.Run(2.5);  // skinning starts two seconds after the catch
        game.Release();
        game.Press();
        game.Step(10);
        auto* bearGame = game.world.FindObjectOfType<BearSkinningSurvivorGame>();
        const SkinningSubGame& skinning = *bearGame->FindSubGame<SkinningSubGame>();
        game.Measure(s, kFrames, [&] { return !skinning.isFinished(); });
    });
}

}  // namespace

BENCHMARK(BM_FirstScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Drilling)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fishing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceWithFlame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IglooCutting)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IglooPolishing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IglooConstruction)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BearCharge)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BearSkinning)->Iterations(1)->Unit(benchmark::kMillisecond);

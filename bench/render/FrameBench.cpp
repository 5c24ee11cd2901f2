// Rendered frames at 720 × 1280 under the offscreen driver: what the software rasteriser
// charges for a clear, for one full-screen layer, per draw, per instance and per triangle,
// and a frame of the game while the drill turns. Each iteration steps the world, draws it and
// waits for the pixels (glFinish), as a headless run does.

#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "app/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/input/Input.h"
#include "engine/render/GlWindow.h"
#include "engine/render/SceneRenderer.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/RecordingHaptics.h"

namespace {

constexpr glm::ivec2 kScreen{720, 1280};
constexpr float kDt = 1.0f / 60.0f;

// One hidden window and renderer for the whole program.
engine::SceneRenderer& Renderer() {
    static const auto window = [] {
        std::string error;
        auto made = engine::GlWindow::Create({.size = kScreen,
                                              .visible = false,
                                              .resizable = false,
                                              .vsync = false,
                                              .offscreen = true},
                                             error);
        if (!made) {
            throw std::runtime_error("no GL window: " + error);
        }
        return made;
    }();
    static engine::SceneRenderer renderer;
    return renderer;
}

void Frames(benchmark::State& state, engine::World& world) {
    engine::SceneRenderer& renderer = Renderer();
    for (auto _ : state) {
        world.Step(kDt);
        renderer.Render(world, kScreen);
        engine::SceneRenderer::Finish();
    }
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}

// The main camera at the origin looking along +z, and a light.
engine::Camera& AddCamera(engine::World& world) {
    world.CreateGameObject("Light").AddComponent<engine::Light>();
    engine::GameObject& go = world.CreateGameObject("Camera");
    go.tag("MainCamera");
    return go.AddComponent<engine::Camera>();
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::World world;
    AddCamera(world);
    Frames(state, world);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// The sky gradient alone: a single full-screen triangle.
void BM_SkyFrame(benchmark::State& state) {
    engine::World world;
    engine::Camera& camera = AddCamera(world);
    camera.clearFlags = engine::CameraClearFlags::SkyGradient;
    camera.skyBottomColor = {0.72f, 0.82f, 0.92f, 1};
    camera.skyTopColor = {0.31f, 0.53f, 0.75f, 1};
    Frames(state, world);
}
BENCHMARK(BM_SkyFrame)->Unit(benchmark::kMillisecond);

// N small spheres of `segments` around and segments/2 rings, sharing one mesh (instanced, one draw)
// or each with a mesh of its own (a draw each).
void BM_Spheres(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int segments = static_cast<int>(state.range(1));
    const bool shared = state.range(2) != 0;
    engine::World world;
    AddCamera(world);
    std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Sphere(0.5f, segments, segments / 2);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = world.CreateGameObject("Sphere");
        go.transform().position({(i % 10 - 4.5f) * 0.6f, (i / 10 % 10 - 4.5f) * 0.6f, 12.0f});
        go.transform().localScale(glm::vec3(0.4f));
        go.AddComponent<engine::MeshRenderer>().mesh =
            shared ? mesh : engine::Primitives::Sphere(0.5f, segments, segments / 2);
    }
    Frames(state, world);
}
BENCHMARK(BM_Spheres)
    ->ArgNames({"count", "segments", "shared"})
    ->Args({10, 12, 1})
    ->Args({10, 12, 0})
    ->Args({100, 12, 1})
    ->Args({100, 12, 0})
    ->Args({10, 48, 1})
    ->Unit(benchmark::kMillisecond);

// The game scene of level 1: the level started by a tap, then the finger held on the drill.
void BM_GameFrameWhileDrilling(benchmark::State& state) {
    engine::PreferenceStore prefs;
    engine::PreferenceStore::SetCurrent(&prefs);
    engine::RecordingHaptics haptics;
    engine::Haptics::SetCurrent(&haptics);
    {
        engine::World world;
        GameScenes::Install(world, FF_ASSETS_DIR);
        const std::string scene = "Game";  // straight into the game, past the start-up
        engine::Input& input = world.System<engine::Input>();
        input.SetScreenSize(kScreen);
        if (!world.LoadSceneNow(scene)) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        const auto steps = [&world](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                world.Step(kDt);
            }
        };
        steps(60);
        // The first tap starts the level; the finger that comes down next turns the drill.
        input.Push(engine::InputEvent::Down(glm::vec2(kScreen) * 0.5f));
        steps(6);
        input.Push(engine::InputEvent::Up());
        steps(24);
        input.Push(engine::InputEvent::Down(glm::vec2(kScreen) * 0.5f));
        // Drawn too, so that the programs the drilling needs are compiled before timing.
        engine::SceneRenderer& renderer = Renderer();
        for (int frame = 0; frame < 30; ++frame) {
            world.Step(kDt);
            renderer.Render(world, kScreen);
            engine::SceneRenderer::Finish();
        }
        Frames(state, world);
    }
    engine::Haptics::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
}
// 2 s of frames: the drill turns the whole time and the ice has not given way yet.
BENCHMARK(BM_GameFrameWhileDrilling)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace

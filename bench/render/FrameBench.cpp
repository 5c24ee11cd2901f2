// Rendered frames at 720 × 1280 under the offscreen driver: what the software rasteriser
// charges for a clear, for one full-screen layer, per draw, per instance and per triangle (the
// game's own views are in ViewBench.cpp). Each iteration steps the world, draws it and
// waits for the pixels (glFinish), as a headless run does.

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/render/BenchRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/render/SceneRenderer.h"

namespace {

using BenchRenderer::kDt;
using BenchRenderer::kScreen;

void Frames(benchmark::State& state, engine::World& world) {
    engine::SceneRenderer& renderer = BenchRenderer::Get();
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

}  // namespace

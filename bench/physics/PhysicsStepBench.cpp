// One physics step (sync, simulate, write back, contacts) with N boxes falling onto a floor.
// Each run drops a fresh pile and times its first second (50 steps), while everything moves.

#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kStepsPerDrop = 50;

void BuildPile(engine::World& world, int count) {
    engine::GameObject& floor = world.CreateGameObject("floor");
    floor.transform().position({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size({200, 1, 200});
    const int side = static_cast<int>(std::ceil(std::sqrt(count / 4.0)));
    for (int i = 0; i < count; ++i) {
        const int layer = i / (side * side);
        const int cell = i % (side * side);
        engine::GameObject& box = world.CreateGameObject("box");
        // Layers slightly offset so the boxes tumble onto each other.
        box.transform().position(
            {(cell % side) * 1.5f + 0.3f * (layer % 2), 0.6f + layer * 1.2f, (cell / side) * 1.5f});
        box.AddComponent<engine::BoxCollider>();
        box.AddComponent<engine::Rigidbody>();
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        engine::PhysicsWorld& physics = world->System<engine::PhysicsWorld>();
        BuildPile(*world, count);
        physics.FixedStep(0.02f);  // builds the bodies
        state.ResumeTiming();
        for (int s = 0; s < kStepsPerDrop; ++s) {
            physics.FixedStep(0.02f);
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStepsPerDrop);
    state.counters["step_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kStepsPerDrop),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Costs of the core: raising events, one frame of many components, waiting coroutines.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

struct Counter {
    int hits = 0;
    void OnHit() { ++hits; }
};

void BM_EventRaise(benchmark::State& state) {
    engine::Event<> event;
    std::vector<Counter> receivers(static_cast<std::size_t>(state.range(0)));
    for (auto& r : receivers) {
        event.Subscribe(&r, &Counter::OnHit);
    }
    for (auto _ : state) {
        event.Raise();
    }
    benchmark::DoNotOptimize(receivers.front().hits);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(10)->Arg(100);

struct Empty : engine::Component {
    void Update() override {}
};

void BM_FrameOfEmptyComponents(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) {
        world.CreateGameObject("c").AddComponent<Empty>();
    }
    world.Step(1.0f / 60);
    for (auto _ : state) {
        world.Step(1.0f / 60);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameOfEmptyComponents)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

struct Waiter : engine::Component {
    engine::Co Loop() {
        for (;;) {
            co_await engine::NextFrame{};
        }
    }
};

void BM_CoroutinesResumed(benchmark::State& state) {
    engine::World world;
    auto& w = world.CreateGameObject("w").AddComponent<Waiter>();
    for (int i = 0; i < state.range(0); ++i) {
        w.StartCoroutine(w.Loop());
    }
    for (auto _ : state) {
        world.Step(1.0f / 60);
    }
}
BENCHMARK(BM_CoroutinesResumed)->Arg(10)->Arg(1000);

}  // namespace

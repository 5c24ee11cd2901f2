// Per-frame cost of the tween system and of spline queries.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/SplinePath.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"

namespace {

// Transform tweens (the common case: moves of scene objects), endless so they never run out.
void BM_AdvanceMoveTweens(benchmark::State& state) {
    engine::World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = world.CreateGameObject("o").transform();
        engine::Tween::Move(t, {1.0f, 2.0f, static_cast<float>(i)}, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Tweens& tweens = world.System<engine::Tweens>();
    world.time().deltaTime = 1.0f / 60.0f;
    for (auto _ : state) {
        tweens.AdvanceTweens();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AdvanceMoveTweens)->Arg(100)->Arg(10000);

// Plain float value tweens through a getter and a setter.
void BM_AdvanceValueTweens(benchmark::State& state) {
    engine::World world;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Tweens& tweens = world.System<engine::Tweens>();
    world.time().deltaTime = 1.0f / 60.0f;
    for (auto _ : state) {
        tweens.AdvanceTweens();
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(count));
}
BENCHMARK(BM_AdvanceValueTweens)->Arg(100)->Arg(10000);

// 10000 point-at-distance queries on a closed 16-point loop.
void BM_SplinePointAtDistance(benchmark::State& state) {
    engine::World world;
    auto& path = world.CreateGameObject("path").AddComponent<engine::SplinePath>();
    std::vector<glm::vec3> points;
    for (int i = 0; i < 16; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
        points.push_back({5.0f * std::cos(a), 0.0f, 5.0f * std::sin(a)});
    }
    path.points(points);
    path.closed(true);
    const float length = path.length();
    for (auto _ : state) {
        glm::vec3 sum(0.0f);
        for (int i = 0; i < 10000; ++i) {
            sum += path.EvaluatePosition(length * static_cast<float>(i) / 10000.0f);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SplinePointAtDistance);

}  // namespace

// Instantiating templates of 10, 100 and 1000 objects, each with a component of a few fields
// and a handle to its parent's component.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/CoreTypes.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"

namespace {

struct Part : engine::Component {
    int hp = 0;
    float speed = 0.0f;
    glm::vec3 offset{0.0f};
    std::string label;
    engine::Ref<Part> parent;
    static void Reflect(engine::TypeBuilder<Part>& type) {
        type.Field("hp", &Part::hp)
            .Field("speed", &Part::speed)
            .Field("offset", &Part::offset)
            .Field("label", &Part::label)
            .Field("parent", &Part::parent);
    }
};

// A tree ten wide at each level: n objects in all.
std::string TreeJson(int n) {
    std::string text =
        R"({"name": "Root", "components": [{"type": "Part", "hp": 1}], "children": [)";
    int made = 1;
    std::string groups;
    for (int g = 0; made < n; ++g) {
        std::string group = "G" + std::to_string(g);
        groups += (g ? "," : "") + std::string(R"({"name": ")") + group +
                  R"(", "components": [{"type": "Part", "parent": {"ref": "."}}], "children": [)";
        ++made;
        for (int k = 0; k < 9 && made < n; ++k, ++made) {
            groups += (k ? "," : "") + std::string(R"({"name": "P)") + std::to_string(k) +
                      R"(", "transform": {"position": [1, 2, 3]}, "components": [{"type": "Part", )"
                      R"("hp": 3, "speed": 1.5, "offset": [0, 1, 0], "label": "part", "parent": )"
                      R"({"ref": ")" +
                      group + R"("}}]})";
        }
        groups += "]}";
    }
    return text + groups + "]}";
}

void BM_InstantiateTemplate(benchmark::State& state) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterCoreTypes(registry);
    registry.Register<Part>("Part");
    const int n = static_cast<int>(state.range(0));
    auto file = engine::Template::Parse(TreeJson(n), "Bench.json");
    if (!file || file->objectCount() != static_cast<std::size_t>(n)) {
        state.SkipWithError("the template did not load");
        return;
    }
    engine::World world;
    for (auto _ : state) {
        engine::GameObject& made = engine::Instantiate(*file);
        benchmark::DoNotOptimize(&made);
        state.PauseTiming();
        world.DestroyImmediate(&made);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_InstantiateTemplate)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

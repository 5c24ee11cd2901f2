// Store costs: opening the game's AppSettings store (read, one key derivation, decrypt, read
// the table) and saving a 100-entry table; the stream layer alone for comparison.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/system/DataFolder.h"
#include "engine/system/Log.h"
#include "sdk/store/KeppaPersistentPath.h"
#include "sdk/store/KeppaUtils.h"
#include "sdk/store/KeyPhrase.h"

namespace {

using namespace Orvanta;

// A private data folder and phrase for the run; log lines are dropped.
struct StoreBenchSetup {
    StoreBenchSetup() {
        folder =
            std::filesystem::temp_directory_path() / ("keppa-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
        KeyPhrase::SetOverride("BenchPhrase0123456789");
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    ~StoreBenchSetup() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

StoreBenchSetup& Setup() {
    static StoreBenchSetup setup;
    return setup;
}

Hashtable HundredEntries() {
    Hashtable table;
    for (int i = 0; i < 100; ++i) {
        std::string key = "key_" + std::to_string(i);
        switch (i % 4) {
            case 0:
                table.Set(key, i);
                break;
            case 1:
                table.Set(key, i % 3 == 0);
                break;
            case 2:
                table.Set(key, "value number " + std::to_string(i));
                break;
            default:
                table.Set(key, i * 0.25);
                break;
        }
    }
    return table;
}

void BM_OpenAppSettings(benchmark::State& state) {
    Setup();
    auto store = Keppa::PersistentPath("AppSettings", nullptr);
    store->Set("Banner_Ads_Enabled", true);
    store->Set("Rewarded_Ads_Enabled", true);
    store->Set("Interstitial_Ads_Enabled", false);
    store->Save();
    for (auto _ : state) {
        auto opened = Keppa::PersistentPath("AppSettings", nullptr);
        benchmark::DoNotOptimize(opened->Get<bool>("Banner_Ads_Enabled", true));
    }
}
BENCHMARK(BM_OpenAppSettings)->Unit(benchmark::kMicrosecond);

void BM_Save100EntryTable(benchmark::State& state) {
    Setup();
    auto store = Keppa::PersistentPath("Hundred", nullptr);
    store->hashtable = HundredEntries();
    for (auto _ : state) {
        store->Save();
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(KeppaUtils::GetPersistentPath("Hundred")));
}
BENCHMARK(BM_Save100EntryTable)->Unit(benchmark::kMicrosecond);

void BM_Serialize100EntryTable(benchmark::State& state) {
    Hashtable table = HundredEntries();
    for (auto _ : state) {
        benchmark::DoNotOptimize(KeppaUtils::Serialize(table));
    }
}
BENCHMARK(BM_Serialize100EntryTable)->Unit(benchmark::kMicrosecond);

void BM_Deserialize100EntryTable(benchmark::State& state) {
    auto bytes = KeppaUtils::Serialize(HundredEntries());
    for (auto _ : state) {
        benchmark::DoNotOptimize(KeppaUtils::Deserialize(bytes));
    }
}
BENCHMARK(BM_Deserialize100EntryTable)->Unit(benchmark::kMicrosecond);

}  // namespace

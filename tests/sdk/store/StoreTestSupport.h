#pragma once
// Shared set-up of the store tests: a fresh data folder, an in-memory preference store, the
// fixtures' key phrase, and the log lines captured.

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/system/DataFolder.h"
#include "engine/system/Log.h"
#include "engine/system/PreferenceStore.h"
#include "sdk/store/GameConfig.h"
#include "sdk/store/KeyPhrase.h"
#include "sdk/store/MainThreadQueue.h"
#include "sdk/store/RecordRegistry.h"

namespace Orvanta::test {

inline constexpr const char* kFixturePhrase = "TestPhrase0123456789";

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

inline Bytes Fixture(const std::string& name) {
    return ReadBytes(std::filesystem::path(FF_SOURCE_DIR) / "tests/fixtures/store" / name);
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("keppa-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Set(folder_);
        engine::PreferenceStore::SetCurrent(&preferences_);
        KeyPhrase::SetOverride(kFixturePhrase);
        RecordRegistry::Global().Add<GameConfig>();
        previousSink_ = engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }

    void TearDown() override {
        MainThreadQueue::Main().PumpUntilIdle(std::chrono::seconds(10));
        engine::Log::SetSink(previousSink_);
        engine::PreferenceStore::SetCurrent(nullptr);
        KeyPhrase::SetOverride(std::nullopt);
        std::filesystem::remove_all(folder_);
    }

    bool Logged(std::string_view text) const {
        for (const auto& line : lines_) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path folder_;
    engine::PreferenceStore preferences_;
    std::vector<std::string> lines_;
    engine::Log::Sink previousSink_;
};

}  // namespace Orvanta::test

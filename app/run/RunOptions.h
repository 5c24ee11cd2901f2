#pragma once
// What one run of frostfinger was asked to do (the command line, checked).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

struct RunOptions {
    static constexpr double kDefaultSeconds = 10.0;
    // What a run may ask for: a step below a millisecond makes the start-up's waits take
    // billions of frames, and more frames than this are hours of work at any step.
    static constexpr double kSmallestFixedDt = 0.001;
    static constexpr long kMostFrames = 100'000'000;

    bool headless = false;
    std::optional<double> seconds;
    std::optional<long> frames;
    double fixedDt = 1.0 / 60.0;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;
    std::optional<int> level;
    std::optional<std::filesystem::path> input;
    std::optional<std::string> trace;  // a file, or "-" for standard output
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> screenshotAt;  // seconds; without it, the last frame
    std::optional<glm::ivec2> window;    // the screen size, also headless
    bool stats = false;
    bool autoplay = false;                        // the player bot plays
    std::optional<long> soak;                     // frames of random input, headless
    std::optional<std::filesystem::path> record;  // the run's input, written as a script
    std::vector<std::string> given;               // the flags the command line gave

    bool Gave(std::string_view flag) const;

    // Frames of a headless run: --frames, else --seconds (10 by default) at the fixed step.
    long FrameCount() const;
    double Duration() const { return static_cast<double>(FrameCount()) * fixedDt; }
};

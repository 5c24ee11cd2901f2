#pragma once
// Captures log lines for the life of a test and puts the previous sink back.

#include <string>
#include <utility>
#include <vector>

#include "engine/system/Log.h"

namespace engine::testing {

class LogCapture {
public:
    LogCapture()
        : previous_(Log::SetSink([this](LogLevel level, std::string_view line) {
              lines.emplace_back(level, std::string(line));
          })) {}
    ~LogCapture() { Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogLevel level) const {
        int n = 0;
        for (const auto& line : lines) {
            n += line.first == level;
        }
        return n;
    }

    std::vector<std::pair<LogLevel, std::string>> lines;

private:
    Log::Sink previous_;
};

}  // namespace engine::testing

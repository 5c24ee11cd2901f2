#include "engine/system/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

std::atomic<std::uint64_t> errors{0};

Log::Sink& InstalledSink() {
    static Log::Sink sink;
    return sink;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "[?] ";
}

void WriteToStderr(LogLevel level, std::string_view line) {
    // One fwrite per line so lines from different threads do not interleave.
    std::string text = Prefix(level);
    text.append(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        errors.fetch_add(1, std::memory_order_relaxed);
    }
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = InstalledSink();
    }
    // Called outside the lock so that a sink may log or swap sinks itself.
    if (sink) {
        sink(level, line);
    } else {
        WriteToStderr(level, line);
    }
}

std::uint64_t Log::ErrorCount() {
    return errors.load(std::memory_order_relaxed);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    return std::exchange(InstalledSink(), std::move(sink));
}

}  // namespace engine

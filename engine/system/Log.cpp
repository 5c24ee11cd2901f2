#include "engine/system/Log.h"
#include "engine/system/Utf8.h"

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

// Bytes that would break a line of the log or are not text become \xNN; with `backslashes`
// also tabs and backslashes, so that the quoting can be told from the text.
std::string Quoted(std::string_view text, bool backslashes) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool plain =
            (c >= 0x20 && c < 0x7F && (c != '\\' || !backslashes)) || (c == '\t' && !backslashes);
        if (plain) {
            out.push_back(text[i++]);
        } else if (std::size_t length = c >= 0x80 ? Utf8Length(text.substr(i)) : 0; length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
            ++i;
        }
    }
    return out;
}

void WriteToStderr(LogLevel level, std::string_view line) {
    // One fwrite per line so lines from different threads do not interleave.
    std::string text = Prefix(level);
    text.append(Quoted(line, false));
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

std::string Log::Printable(std::string_view text) {
    return Quoted(text, true);
}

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

#include "sdk/analytics/AnalyticsLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/system/Log.h"

namespace {

AnalyticsLog*& Installed() {
    static AnalyticsLog* installed = nullptr;
    return installed;
}

AnalyticsLog& Default() {
    static AnalyticsLog* log = [] {
        static AnalyticsLog memory;
        engine::StaticResets::Register([] { memory.Clear(); });
        return &memory;
    }();
    return *log;
}

// "2025-03-04T05:06:07.123Z"
std::string NowIso8601() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis.count()));
    return text;
}

// One write() of the whole line on a descriptor opened for appending: lines of a crashed run,
// or of two runs at once, never interleave.
bool AppendLine(const std::filesystem::path& file, const std::string& line, int& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    const std::string text = line + "\n";
    const ssize_t written = ::write(fd, text.data(), text.size());
    error = written < 0 ? errno : 0;
    const bool whole = written == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (!whole && error == 0) {
        error = ENOSPC;
    }
    return whole;
}

// Renames a full file out of the way; a failure only means the file grows on.
void RotateIfFull(const std::filesystem::path& file, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size >= limit) {
        std::filesystem::rename(file, AnalyticsLog::OlderFile(file), error);
    }
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t rotateBytes)
    : file_(std::move(file)), rotateBytes_(rotateBytes) {}

std::filesystem::path AnalyticsLog::OlderFile(const std::filesystem::path& file) {
    std::filesystem::path older = file;
    older += ".1";
    return older;
}

void AnalyticsLog::Write(std::string_view backend, std::string_view event,
                         std::span<const engine::TraceField> fields) {
    const std::string t = NowIso8601();
    std::vector<engine::TraceField> all{{"t", t}, {"backend", backend}, {"event", event}};
    all.insert(all.end(), fields.begin(), fields.end());
    Append(engine::Trace::ToJson(all));
}

void AnalyticsLog::Append(const std::string& line) {
    if (file_.empty()) {
        lines_.push_back(line);
        return;
    }
    RotateIfFull(file_, rotateBytes_);
    int error = 0;
    if (AppendLine(file_, line, error) || reported_) {
        return;
    }
    reported_ = true;
    engine::Log::Warning("analytics: cannot write " + file_.string() + ": " + std::strerror(error) +
                         "; analytics lines are not kept");
}

AnalyticsLog& AnalyticsLog::Current() {
    return Installed() ? *Installed() : Default();
}

void AnalyticsLog::SetCurrent(AnalyticsLog* log) {
    Installed() = log;
}

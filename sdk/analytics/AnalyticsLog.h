#pragma once
// The record of what the analytics back-ends would send: one JSON object a line, with "t" (the
// wall-clock time, ISO 8601 in UTC), "backend", "event" and the call's own fields.
//
//   AnalyticsLog log(engine::DataFolder::Path() / AnalyticsLog::kFileName);   // appends
//   AnalyticsLog::SetCurrent(&log);
//   AnalyticsLog::Current().Write("attribution", "level3_complete", {{"token", token}});
//
// A file log only ever appends, one write per line, so a crash loses at most the line being
// written and never touches earlier ones. When the file cannot be written the problem is logged
// once and play goes on; later lines are tried again. Without a file the lines are kept in
// memory (the default log, emptied when a world is torn down). Main thread only.
//
// A file that has grown to the rotation size is renamed to "<file>.1" (replacing an older one)
// before the next line, so the log keeps the current file and one older, never more.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Trace.h"

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.log";
    static constexpr std::uintmax_t kRotateBytes = 1 << 20;

    AnalyticsLog() = default;  // in memory
    explicit AnalyticsLog(std::filesystem::path file, std::uintmax_t rotateBytes = kRotateBytes);
    static std::filesystem::path OlderFile(const std::filesystem::path& file);

    void Write(std::string_view backend, std::string_view event,
               std::initializer_list<engine::TraceField> fields = {}) {
        Write(backend, event, std::span<const engine::TraceField>(fields.begin(), fields.size()));
    }
    void Write(std::string_view backend, std::string_view event,
               std::span<const engine::TraceField> fields);

    // The lines of an in-memory log, without their line feeds.
    const std::vector<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    const std::filesystem::path& file() const { return file_; }

    static AnalyticsLog& Current();
    static void SetCurrent(AnalyticsLog* log);  // not owned; nullptr restores the default

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::uintmax_t rotateBytes_ = kRotateBytes;
    std::vector<std::string> lines_;
    bool reported_ = false;
};

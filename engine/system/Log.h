#pragma once
// The one log of the program. Lines go to the installed sink (stderr by default).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Replaces the sink and returns the previous one (tests capture lines this way).
    static Sink SetSink(Sink sink);

    // Text read from a file, fit to quote in a line: control bytes, backslashes and bytes that
    // are not UTF-8 become \xNN, so that damaged input can neither forge lines nor spoil them.
    static std::string Printable(std::string_view text);

    // Errors written so far, whatever the sink: a caller can tell whether a step reported any.
    static std::uint64_t ErrorCount();
};

}  // namespace engine

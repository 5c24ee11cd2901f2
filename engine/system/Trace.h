#pragma once
// Trace points: notable events of a run, written by the program as one JSON object a line
// (--trace). The program calls Emit from its observers of what the game raises; with no sink
// installed it costs one check. Tracing only observes: a sink must not change the game. Main
// thread only.
//
//   Trace::Emit("LevelFinished", {{"success", true}, {"level", 3}});

#include <concepts>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct TraceField {
    using Value = std::variant<bool, long long, double, std::string_view>;

    TraceField(std::string_view n, bool v) : name(n), value(v) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) TraceField(std::string_view n, I v)
        : name(n), value(static_cast<long long>(v)) {}
    TraceField(std::string_view n, double v) : name(n), value(v) {}
    TraceField(std::string_view n, float v) : name(n), value(static_cast<double>(v)) {}
    TraceField(std::string_view n, const char* v) : name(n), value(std::string_view(v)) {}
    TraceField(std::string_view n, std::string_view v) : name(n), value(v) {}
    TraceField(std::string_view n, const std::string& v) : name(n), value(std::string_view(v)) {}

    std::string_view name;
    Value value;  // strings are borrowed for the length of the Emit call
};

class Trace {
public:
    using Sink = std::function<void(std::string_view event, std::span<const TraceField> fields)>;

    static void Emit(std::string_view event, std::initializer_list<TraceField> fields = {});
    static void EmitFields(std::string_view event, std::span<const TraceField> fields);
    static bool enabled();
    // Replaces the sink and returns the previous one; an empty sink switches tracing off.
    static Sink SetSink(Sink sink);

    // {"name":value,...} in the order given; strings escaped, numbers that JSON cannot hold
    // (NaN, infinities) written as null.
    static std::string ToJson(std::span<const TraceField> fields);
    // Appends `text` as a JSON string literal; bytes that are not UTF-8 become U+FFFD.
    static void AppendJsonString(std::string& out, std::string_view text);
};

}  // namespace engine

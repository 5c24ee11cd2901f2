#pragma once
// The --trace sink: one JSON object a line, {"t":...,"frame":...,"event":...,<fields>}, with t
// and frame from the run's SceneClock. Installed for its lifetime; the previous sink returns
// afterwards. "t", "frame" and "event" are taken: trace fields should not use those names.

#include <ostream>
#include <span>
#include <string_view>

#include "engine/system/Trace.h"

class SceneClock;

class TraceWriter {
public:
    TraceWriter(std::ostream& out, const SceneClock& clock);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // The line for an event at the given time (t rounded to milliseconds).
    static std::string Line(double t, long frame, std::string_view event,
                            std::span<const engine::TraceField> fields);

private:
    void Write(std::string_view event, std::span<const engine::TraceField> fields);

    std::ostream& out_;
    const SceneClock& clock_;
    engine::Trace::Sink previous_;
};

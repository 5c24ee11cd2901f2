#pragma once
// The --trace sink: one JSON object a line, {"t":...,"frame":...,"event":...,<fields>}, with t
// and frame from the run's SceneClock. Installed for its lifetime; the previous sink returns
// afterwards. "t", "frame" and "event" are taken: trace fields should not use those names.
// Lines of what happens before the game scene's first frame wait until that frame, which gives
// them their (negative) times; a run that ends before it writes them as seen from its end.

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/trace/SceneClock.h"
#include "engine/system/Trace.h"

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
    struct Waiting {
        SceneClock::Stamp stamp;
        std::string event;
        std::string fields;  // the JSON of the fields
    };
    static std::string Line(const SceneClock::Placed& at, std::string_view event,
                            const std::string& fieldsJson);
    void Write(std::string_view event, std::span<const engine::TraceField> fields);
    void WriteWaiting();

    std::ostream& out_;
    const SceneClock& clock_;
    engine::Trace::Sink previous_;
    engine::EventToken started_;
    std::vector<Waiting> waiting_;
};

#include "app/TraceWriter.h"

#include <cmath>
#include <vector>

#include "app/SceneClock.h"

TraceWriter::TraceWriter(std::ostream& out, const SceneClock& clock) : out_(out), clock_(clock) {
    previous_ = engine::Trace::SetSink(
        [this](std::string_view event, std::span<const engine::TraceField> fields) {
            Write(event, fields);
        });
}

TraceWriter::~TraceWriter() {
    engine::Trace::SetSink(std::move(previous_));
    out_.flush();
}

std::string TraceWriter::Line(double t, long frame, std::string_view event,
                              std::span<const engine::TraceField> fields) {
    std::vector<engine::TraceField> all;
    all.reserve(fields.size() + 3);
    all.emplace_back("t", std::round(t * 1000.0) / 1000.0);
    all.emplace_back("frame", frame);
    all.emplace_back("event", event);
    all.insert(all.end(), fields.begin(), fields.end());
    return engine::Trace::ToJson(all);
}

void TraceWriter::Write(std::string_view event, std::span<const engine::TraceField> fields) {
    // Flushed at once, so a run that crashes still leaves the lines before it.
    out_ << Line(clock_.seconds().value_or(0.0), clock_.frame(), event, fields) << '\n'
         << std::flush;
}

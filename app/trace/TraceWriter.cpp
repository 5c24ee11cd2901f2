#include "app/trace/TraceWriter.h"

#include <cmath>
#include <vector>

#include "app/trace/SceneClock.h"

TraceWriter::TraceWriter(std::ostream& out, const SceneClock& clock) : out_(out), clock_(clock) {
    previous_ = engine::Trace::SetSink(
        [this](std::string_view event, std::span<const engine::TraceField> fields) {
            Write(event, fields);
        });
    started_ = clock_.OnStarted([this] { WriteWaiting(); });
}

TraceWriter::~TraceWriter() {
    engine::Trace::SetSink(std::move(previous_));
    clock_.RemoveOnStarted(started_);
    WriteWaiting();
    out_.flush();
}

std::string TraceWriter::Line(double t, long frame, std::string_view event,
                              std::span<const engine::TraceField> fields) {
    std::vector<engine::TraceField> all;
    all.reserve(fields.size() + 3);
    all.emplace_back("t", std::round(t * 1000.0) / 1000.0 + 0.0);  // + 0.0: no "-0"
    all.emplace_back("frame", frame);
    all.emplace_back("event", event);
    all.insert(all.end(), fields.begin(), fields.end());
    return engine::Trace::ToJson(all);
}

std::string TraceWriter::Line(const SceneClock::Placed& at, std::string_view event,
                              const std::string& fieldsJson) {
    std::string line = Line(at.seconds, at.frame, event, {});
    if (fieldsJson.size() > 2) {  // not "{}"
        line.back() = ',';
        line.append(fieldsJson, 1);
    }
    return line;
}

void TraceWriter::Write(std::string_view event, std::span<const engine::TraceField> fields) {
    const SceneClock::Stamp stamp = clock_.Now();
    const std::optional<SceneClock::Placed> at = clock_.Place(stamp);
    if (!at) {
        waiting_.push_back({stamp, std::string(event), engine::Trace::ToJson(fields)});
        return;
    }
    // Flushed at once, so a run that crashes still leaves the lines before it.
    out_ << Line(at->seconds, at->frame, event, fields) << '\n' << std::flush;
}

void TraceWriter::WriteWaiting() {
    for (const Waiting& line : waiting_) {
        out_ << Line(clock_.PlaceFromNow(line.stamp), line.event, line.fields) << '\n';
    }
    if (!waiting_.empty()) {
        out_ << std::flush;
    }
    waiting_.clear();
}

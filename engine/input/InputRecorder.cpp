#include "engine/input/InputRecorder.h"

#include <charconv>
#include <string>

#include "engine/system/Log.h"
#include "engine/system/NumberChars.h"

namespace engine {

InputRecorder::InputRecorder(std::ostream& out, ScriptedInput::Clock clock)
    : out_(out), clock_(std::move(clock)) {
    frameTimes_.reserve(kFramesALine);
}

InputRecorder::~InputRecorder() = default;

InputSource& InputRecorder::Add(std::unique_ptr<InputSource> source) {
    sources_.push_back(std::move(source));
    return *sources_.back();
}

void InputRecorder::FrameTime(float dt) {
    frameTimes_.push_back(dt);
    if (frameTimes_.size() >= kFramesALine) {
        Flush();
    }
}

void InputRecorder::Flush() {
    if (frameTimes_.empty()) {
        return;
    }
    out_ << "frames";
    for (const float dt : frameTimes_) {
        char text[32];
        auto [end, ec] = engine::ToChars(text, text + sizeof text, dt);
        out_ << ' '
             << std::string_view(text,
                                 ec == std::errc() ? static_cast<std::size_t>(end - text) : 0);
    }
    out_ << '\n';
    frameTimes_.clear();
}

void InputRecorder::Poll(std::vector<InputEvent>& events) {
    const std::size_t first = events.size();
    const std::optional<double> now = clock_ ? clock_() : std::nullopt;
    if (!now) {
        for (const auto& source : sources_) {
            source->Poll(held_);
        }
        return;
    }
    events.insert(events.end(), std::make_move_iterator(held_.begin()),
                  std::make_move_iterator(held_.end()));
    held_.clear();
    for (const auto& source : sources_) {
        source->Poll(events);
    }
    if (events.size() == first) {
        return;
    }
    // The frame's time comes before the events of the frame.
    Flush();
    for (std::size_t i = first; i < events.size(); ++i) {
        if (const std::optional<std::string> line = ScriptedInput::Line(*now, events[i])) {
            out_ << *line << '\n';
        } else if (unwritten_++ == 0) {
            Log::Warning("input recorder: an event named '" + events[i].name +
                         "' cannot be written; the replay will miss it");
        }
    }
}

}  // namespace engine

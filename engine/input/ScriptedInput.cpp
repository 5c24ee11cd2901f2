#include "engine/input/ScriptedInput.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/system/NumberChars.h"

namespace engine {
namespace {

constexpr double kTimeTolerance = 1e-4;  // far below a frame; absorbs float drift of the clock

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits off the first word of `rest`.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) {
        ++end;
    }
    std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

std::optional<double> ToNumber(std::string_view word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = engine::FromChars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

class LineParser {
public:
    LineParser(int number, std::string_view text) : number_(number), rest_(text) {}

    // The action of a non-empty line, or an error.
    std::optional<ScriptedAction> Parse(double previousTime, std::string& error) {
        const std::string_view timeWord = NextWord(rest_);
        const std::optional<double> time = ToNumber(timeWord);
        if (!time) {
            return Fail(error, "expected a time in seconds, found '" + std::string(timeWord) + "'");
        }
        if (*time < 0.0) {
            return Fail(error, "the time must not be negative");
        }
        if (*time < previousTime) {
            return Fail(error, "time " + std::string(timeWord) +
                                   " is earlier than the time of the line before");
        }
        const std::string_view verb = NextWord(rest_);
        if (verb.empty()) {
            return Fail(error, "missing an action after the time (down, move, up, key, tap)");
        }
        ScriptedAction action;
        action.time = *time;
        action.line = number_;
        if (verb == "down" && NamesObject()) {
            action.event = InputEvent::DownOn(std::string(rest_));
        } else if (verb == "down" || verb == "move") {
            const std::optional<glm::vec2> at = Position(verb, error);
            if (!at) {
                return std::nullopt;
            }
            action.event = verb == "down" ? InputEvent::Down(*at) : InputEvent::Move(*at);
        } else if (verb == "up") {
            if (rest_.empty()) {
                action.event = InputEvent::Up();
            } else if (const std::optional<glm::vec2> at = Position(verb, error)) {
                action.event = InputEvent::Up(*at);
            } else {
                return std::nullopt;
            }
        } else if (verb == "key" || verb == "keydown" || verb == "keyup" || verb == "tap") {
            if (rest_.empty()) {
                return Fail(error, std::string(verb) + " needs a " +
                                       (verb == "tap" ? "UI object name" : "key name"));
            }
            if (verb == "tap") {
                action.event = InputEvent::Tap(std::string(rest_));
            } else {
                action.event = verb == "keyup" ? InputEvent::KeyUp(Lower(rest_))
                                               : InputEvent::KeyDown(Lower(rest_));
                action.keyStroke = verb == "key";
            }
        } else {
            return Fail(error, "unknown action '" + std::string(verb) +
                                   "' (expected down, move, up, key, keydown, keyup or tap)");
        }
        return action;
    }

private:
    // `down NAME`: one word that is not a number, where `down X Y` has two.
    bool NamesObject() const {
        std::string_view rest = rest_;
        const std::string_view first = NextWord(rest);
        return !first.empty() && rest.empty() && !ToNumber(first);
    }

    std::optional<glm::vec2> Position(std::string_view verb, std::string& error) {
        const std::string_view xWord = NextWord(rest_);
        const std::string_view yWord = NextWord(rest_);
        if (yWord.empty() || !rest_.empty()) {
            Fail(error, std::string(verb) + " needs X and Y in screen pixels");
            return std::nullopt;
        }
        const std::optional<double> x = ToNumber(xWord);
        const std::optional<double> y = ToNumber(yWord);
        if (!x || !y) {
            Fail(error, "'" + std::string(x ? yWord : xWord) + "' is not a number of pixels");
            return std::nullopt;
        }
        return glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
    }

    std::nullopt_t Fail(std::string& error, const std::string& what) const {
        error = "line " + std::to_string(number_) + ": " + what;
        return std::nullopt;
    }

    int number_;
    std::string_view rest_;
};

// `frames DT...` and `run FLAG...`: true when the line is one of them (an error may be set).
bool ParseRunLine(int number, std::string_view line, ScriptParse& result) {
    std::string_view rest = line;
    const std::string_view kind = NextWord(rest);
    if (kind == "run") {
        if (result.runLine == 0) {
            result.runLine = number;
        }
        while (!rest.empty()) {
            result.runFlags.emplace_back(NextWord(rest));
        }
        return true;
    }
    if (kind != "frames") {
        return false;
    }
    if (result.framesLine == 0) {
        result.framesLine = number;
    }
    while (!rest.empty()) {
        const std::string_view word = NextWord(rest);
        float dt = 0.0f;
        const char* end = word.data() + word.size();
        auto [ptr, ec] = engine::FromChars(word.data(), end, dt);
        if (ec != std::errc() || ptr != end || !std::isfinite(dt) || dt < 0.0f) {
            result.error = "line " + std::to_string(number) + ": '" + std::string(word) +
                           "' is not a frame time in seconds";
            return true;
        }
        result.frameTimes.push_back(dt);
    }
    return true;
}

// The shortest text that reads back as the same number. A float goes through double, whose
// text reads back to the same float with no second rounding.
std::string NumberText(double value) {
    char text[64];
    auto [end, ec] = engine::ToChars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

std::string PositionText(glm::vec2 p) {
    return NumberText(static_cast<double>(p.x)) + " " + NumberText(static_cast<double>(p.y));
}

// A name as the rest of a line reads it back: not empty, no comment sign, no line break, no
// space at either end; `down NAME` takes a single word.
bool Writable(const std::string& name, bool oneWord) {
    if (name.empty() || IsSpace(name.front()) || IsSpace(name.back())) {
        return false;
    }
    for (const char c : name) {
        if (c == '#' || c == '\n' || (oneWord && IsSpace(c))) {
            return false;
        }
    }
    return !oneWord || !ToNumber(name);
}

}  // namespace

ScriptedInput::ScriptedInput(std::vector<ScriptedAction> actions, Clock clock, bool exactTimes)
    : actions_(std::move(actions)),
      clock_(std::move(clock)),
      tolerance_(exactTimes ? 0.0 : kTimeTolerance) {}

std::optional<std::string> ScriptedInput::Line(double time, const InputEvent& event) {
    std::string line = NumberText(time) + " ";
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            return line + "down " + PositionText(event.position);
        case InputEvent::Kind::PointerMove:
            return line + "move " + PositionText(event.position);
        case InputEvent::Kind::PointerUp:
            return event.hasPosition ? line + "up " + PositionText(event.position) : line + "up";
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            if (!Writable(event.name, false) || Lower(event.name) != event.name) {
                return std::nullopt;
            }
            return line + (event.kind == InputEvent::Kind::KeyDown ? "keydown " : "keyup ") +
                   event.name;
        case InputEvent::Kind::Tap:
            return Writable(event.name, false) ? std::optional(line + "tap " + event.name)
                                               : std::nullopt;
        case InputEvent::Kind::DownOn:
            return Writable(event.name, true) ? std::optional(line + "down " + event.name)
                                              : std::nullopt;
    }
    return std::nullopt;
}

ScriptParse ScriptedInput::Parse(std::string_view text) {
    ScriptParse result;
    double previousTime = 0.0;
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        if (ParseRunLine(number, line, result)) {
            if (!result.ok()) {
                result.actions.clear();
                return result;
            }
            continue;
        }
        std::optional<ScriptedAction> action =
            LineParser(number, line).Parse(previousTime, result.error);
        if (!action) {
            result.actions.clear();
            return result;
        }
        previousTime = action->time;
        result.actions.push_back(std::move(*action));
    }
    return result;
}

ScriptParse ScriptedInput::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScriptParse failed;
        failed.error = "cannot read " + file.string();
        return failed;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    const std::optional<double> now = clock_ ? clock_() : std::nullopt;
    if (!now) {
        return;
    }
    while (next_ < actions_.size() && actions_[next_].time <= *now + tolerance_) {
        const ScriptedAction& action = actions_[next_];
        events.push_back(action.event);
        if (action.keyStroke) {
            events.push_back(InputEvent::KeyUp(action.event.name));
        }
        ++next_;
    }
}

}  // namespace engine

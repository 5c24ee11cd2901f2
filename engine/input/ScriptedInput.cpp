#include "engine/input/ScriptedInput.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/NumberChars.h"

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
        } else if (verb == "key" || verb == "tap") {
            if (rest_.empty()) {
                return Fail(error, std::string(verb) + " needs a " +
                                       (verb == "key" ? "key name" : "UI object name"));
            }
            action.event = verb == "key" ? InputEvent::KeyDown(Lower(rest_))
                                         : InputEvent::Tap(std::string(rest_));
        } else {
            return Fail(error, "unknown action '" + std::string(verb) +
                                   "' (expected down, move, up, key or tap)");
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

}  // namespace

ScriptedInput::ScriptedInput(std::vector<ScriptedAction> actions, Clock clock)
    : actions_(std::move(actions)), clock_(std::move(clock)) {}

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
    while (next_ < actions_.size() && actions_[next_].time <= *now + kTimeTolerance) {
        const InputEvent& event = actions_[next_].event;
        events.push_back(event);
        if (event.kind == InputEvent::Kind::KeyDown) {
            events.push_back(InputEvent::KeyUp(event.name));
        }
        ++next_;
    }
}

}  // namespace engine

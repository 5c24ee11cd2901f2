#pragma once
// An input source that plays a script (the --input file, tests) against a clock.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/ScriptedAction.h"

namespace engine {

class ScriptedInput : public InputSource {
public:
    // Seconds since the first frame of the game scene; nullopt while it has not begun.
    using Clock = std::function<std::optional<double>()>;

    // Times are met within a tenth of a millisecond (hand-written times against a clock that
    // adds up frame times), or exactly, for a script whose frames repeat a recorded run's.
    ScriptedInput(std::vector<ScriptedAction> actions, Clock clock, bool exactTimes = false);

    static ScriptParse Parse(std::string_view text);
    // Parse of a file; an unreadable file is an error naming it.
    static ScriptParse Load(const std::filesystem::path& file);
    // The script line that plays the event at this time (no line break), or nullopt for an
    // event no line can carry (a name with '#' or a line break in it).
    static std::optional<std::string> Line(double time, const InputEvent& event);

    // Emits every action whose time has come; a key becomes its press and its release.
    void Poll(std::vector<InputEvent>& events) override;
    bool finished() const { return next_ >= actions_.size(); }
    // The first action not played yet and how many are left with it; nullptr once finished.
    const ScriptedAction* nextAction() const { return finished() ? nullptr : &actions_[next_]; }
    std::size_t actionsLeft() const { return actions_.size() - next_; }

private:
    std::vector<ScriptedAction> actions_;
    Clock clock_;
    double tolerance_;
    std::size_t next_ = 0;
};

}  // namespace engine

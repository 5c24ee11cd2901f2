#pragma once
// The --trace of a run, headless or windowed: its file (or standard output for "-") opened
// before the run starts, one line for every trace event while the world runs, and the game's
// trace attached to every scene that loads.

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "app/RunOptions.h"
#include "app/TraceWriter.h"
#include "engine/core/Event.h"

namespace engine {
class World;
}
class SceneClock;

class RunTrace {
public:
    RunTrace() = default;
    RunTrace(const RunTrace&) = delete;
    RunTrace& operator=(const RunTrace&) = delete;

    // False, with the message on err, when --trace names a file that cannot be written.
    bool Open(const RunOptions& options, std::ostream& out, std::ostream& err);
    // True when the lines go to standard output (other reports then go to standard error).
    bool toStandardOutput() const { return out_ && !file_.is_open(); }

    // Before the first scene loads: writes from here on.
    void Start(engine::World& world, const SceneClock& clock);
    // Once the world has run; false, with the message on err, when the file's last write
    // failed.
    bool Stop(engine::World& world, std::ostream& err);

private:
    std::ofstream file_;
    std::ostream* out_ = nullptr;
    std::optional<TraceWriter> writer_;
    std::optional<engine::EventToken> sceneLoads_;
    std::string path_;
};

#pragma once
// One headless run: a world stepped at a fixed frame time (or a recording's frame times) for a
// number of frames, with scripted input, a trace, the preference store and the data folder of the
// command line.
//
// Start-up, in this order: random seed, data folder, preference store (and --level), haptics,
// the world with its clock and input, scripted input, the trace, the scene loader; then the
// first scene loads and the frames run; at the end the quit notification saves preferences.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/run/RunOptions.h"

namespace engine {
class World;
}  // namespace engine
class SoakInput;

class HeadlessRun {
public:
    HeadlessRun(const RunOptions& options, std::ostream& out, std::ostream& err);
    // The process exit code: 0, 1 when the run failed, 2 for a bad --input or --trace file,
    // 128 + the signal's number when SIGTERM or SIGINT stopped it (after the quit's saves).
    int Run();

private:
    bool EndSoak(engine::World& world, SoakInput& soak, const std::string& gameScene,
                 const std::vector<std::size_t>& atStart, float dt);

    RunOptions options_;  // with a recording's set-up where the command line gives none
    std::ostream& out_;
    std::ostream& err_;
};

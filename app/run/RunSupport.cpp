/*
 * Holds the parts that runs share: checking data before the first scene, reading a script,
 * recording input, limiting the start-up and taking a screenshot. Recording and replay meet here:
 * Open writes a run line with the seed, window and level, and LoadInputScript later reads such a
 * line back into the options. A recording goes through Open, Install, Add for each source,
 * FrameTime for each step and Finish, and each of these does little or nothing extra when no
 * recording was asked for.
 */
#include "app/run/RunSupport.h"

#include <string>

#include "app/run/CheckedData.h"
#include "app/run/CommandLine.h"
#include "app/run/FramePresenter.h"
#include "app/run/GameScenes.h"
#include "app/trace/SceneClock.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Trace.h"

DataFolderOverride::DataFolderOverride(const std::optional<std::filesystem::path>& folder)
    : set_(folder.has_value()) {
    if (set_) {
        engine::DataFolder::Set(*folder);
    }
}

// Clears the folder only if this object set it. It goes back to no override, not to a folder that
// was set earlier.
DataFolderOverride::~DataFolderOverride() {
    if (set_) {
        engine::DataFolder::Set({});
    }
}

// The templates that were read are kept in a system of the world, so they live as long as it does
// and the scene load can find them already read.
bool StartFirstScene(engine::World& world, const std::string& firstScene, std::ostream& err) {
    CheckedData& checked = world.System<CheckedData>();
    return StartCheckedScene(world, firstScene,
                             GameScenes::CheckData(firstScene, checked.templates), err);
}

// Takes the number of problems rather than checking itself, so a caller can do the check
// separately. A single problem is enough to refuse the start, before any scene is loaded.
bool StartCheckedScene(engine::World& world, const std::string& firstScene, int problems,
                       std::ostream& err) {
    if (problems > 0) {
        err << "frostfinger: the game's data has " << problems << " problem"
            << (problems == 1 ? "" : "s") << " (above); not starting\n";
        return false;
    }
    if (!world.LoadSceneNow(firstScene)) {
        err << "frostfinger: the scene " << firstScene << " did not load\n";
        return false;
    }
    return true;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

namespace {

// The `run` line of a recording: its --seed, --window and --level, each unless the command line
// gives it.
bool ApplyRecordedRun(RunOptions& options, const engine::ScriptParse& script, std::ostream& err) {
    // A script without a run line leaves the options as they are.
    if (script.runFlags.empty()) {
        return true;
    }
    const auto fail = [&](const std::string& problem) {
        err << "frostfinger: --input " << options.input->string() << ": line " << script.runLine
            << ": " << problem << '\n';
        return false;
    };
    // The line goes through the same parser as the command line, so its values meet the same
    // checks. Help and version parse well but are no run, and are refused with the errors.
    const CommandLine::Result recorded = CommandLine::Parse(script.runFlags);
    if (recorded.action != CommandLine::Action::Run) {
        return fail(recorded.action == CommandLine::Action::Error ? recorded.error
                                                                  : "run takes --seed, --window "
                                                                    "and --level");
    }
    // Looks at the flags that were given, not at their values, so a flag that merely repeats a
    // default is refused too.
    for (const std::string& flag : recorded.options.given) {
        if (flag != "--seed" && flag != "--window" && flag != "--level") {
            return fail("run takes --seed, --window and --level, not " + flag);
        }
    }
    const RunOptions& from = recorded.options;
    // The seed has a default and is not optional, so only Gave tells whether the recording set it.
    // With --seed 7 on the command line and --seed 3 in the recording, the run uses 7.
    if (from.Gave("--seed") && !options.Gave("--seed")) {
        options.seed = from.seed;
    }
    if (from.window && !options.Gave("--window")) {
        options.window = from.window;
    }
    if (from.level && !options.Gave("--level")) {
        options.level = from.level;
    }
    return true;
}

}  // namespace

// Returns an empty script when there is no --input, and nullopt only for a file that cannot be
// used. It may change options, so the seed, window and level should be read after it.
std::optional<engine::ScriptParse> LoadInputScript(RunOptions& options, std::ostream& err) {
    if (!options.input) {
        return engine::ScriptParse{};
    }
    engine::ScriptParse parsed = engine::ScriptedInput::Load(*options.input);
    if (!parsed) {
        err << "frostfinger: --input " << options.input->string() << ": " << parsed.error << '\n';
        return std::nullopt;
    }
    if (!ApplyRecordedRun(options, parsed, err)) {
        return std::nullopt;
    }
    return parsed;
}

RunRecording::RunRecording() = default;
RunRecording::~RunRecording() = default;

bool RunRecording::Open(const RunOptions& options, glm::ivec2 screen, int level,
                        std::ostream& err) {
    if (!options.record) {
        return true;
    }
    path_ = options.record;
    // Truncates an existing file at once, so an earlier recording of that name is lost even if the
    // run then fails.
    file_.open(*path_, std::ios::binary | std::ios::trunc);
    if (!file_) {
        err << "frostfinger: --record " << path_->string() << ": cannot write the file\n";
        return false;
    }
    // Written before the recorder exists, so it precedes all events. A run might start with "run
    // --seed 1 --window 1080x1920 --level 4", which ApplyRecordedRun takes apart again.
    file_ << "# A recorded session; frostfinger --headless --input FILE plays it again.\n"
          << "run --seed " << options.seed << " --window " << screen.x << 'x' << screen.y
          << " --level " << level << '\n';
    return true;
}

void RunRecording::Install(engine::Input& input, const SceneClock& clock) {
    if (path_) {
        // The input owns the recorder, and recorder_ only points to it. The recorder refers to
        // file_ and the clock, so both have to outlive its last write.
        recorder_ = &static_cast<engine::InputRecorder&>(input.AddSource(
            std::make_unique<engine::InputRecorder>(file_, [&clock] { return clock.seconds(); })));
    }
}

// With a recorder the source is placed behind it, so that its events can be written down;
// otherwise it joins the input directly. Either way the caller gets a reference and no ownership.
engine::InputSource& RunRecording::Add(engine::Input& input,
                                       std::unique_ptr<engine::InputSource> source) {
    return recorder_ ? recorder_->Add(std::move(source)) : input.AddSource(std::move(source));
}

void RunRecording::FrameTime(float dt) {
    if (recorder_) {
        recorder_->FrameTime(dt);
    }
}

bool RunRecording::Finish(std::ostream& err) {
    if (!path_) {
        return true;
    }
    // The pointer is cleared after the flush, so a later FrameTime does nothing and the closed
    // file is not written through it. Events that could not be written give a warning but do not
    // fail the run.
    if (recorder_) {
        recorder_->Flush();
        if (recorder_->unwritten() > 0) {
            err << "frostfinger: --record: " << recorder_->unwritten()
                << " events could not be written; the replay will differ\n";
        }
        recorder_ = nullptr;
    }
    file_.close();
    // The stream keeps an earlier write error, so this test catches a failure during the run as
    // well as one on closing.
    if (!file_) {
        err << "frostfinger: --record " << path_->string() << ": the file was not written\n";
        return false;
    }
    return true;
}

// Adds up the start-up's steps in world time, not real time. Reaching the limit exactly is still
// allowed; only going over it fails.
bool StartupLimit::Wait(double dt, std::ostream& err) {
    seconds_ += dt;
    if (seconds_ <= kSeconds) {
        return true;
    }
    err << "frostfinger: the start-up did not reach the game scene within " << kSeconds << " s\n";
    return false;
}

// Leaves a trace event in place of a vibration, so a run's pulses can be read from its trace.
void TracedHaptics::Pulse(engine::HapticStyle style) {
    engine::Trace::Emit("HapticPulse", {{"style", engine::HapticStyleName(style)}});
}

bool RunScreenshot::AfterFrame(FramePresenter& presenter, const SceneClock& clock, bool lastFrame,
                               std::ostream& err) {
    // The -1 stands for a clock that has not started, so even a screenshot at 0 s waits for it.
    // The tolerance absorbs rounding: at 1.9999999 s a shot asked for at 2 s is due, not one frame
    // late.
    const bool due = options_.screenshotAt
                         ? clock.seconds().value_or(-1.0) + 1e-6 >= *options_.screenshotAt
                         : lastFrame;
    if (!options_.screenshot || taken_ || !due) {
        return true;
    }
    // Set before writing, so a failed write is not tried again on later frames and CheckTaken does
    // not report it a second time.
    taken_ = true;
    std::string error;
    if (!presenter.WriteScreenshot(*options_.screenshot, error)) {
        err << "frostfinger: --screenshot " << options_.screenshot->string() << ": " << error
            << '\n';
        return false;
    }
    return true;
}

bool RunScreenshot::CheckTaken(std::ostream& err) const {
    if (options_.screenshot && !taken_) {
        err << "frostfinger: --screenshot: the run ended before --at\n";
        return false;
    }
    return true;
}

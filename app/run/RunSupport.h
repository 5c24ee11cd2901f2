#pragma once
// What the headless and the windowed run share: their setup from the command line and the
// --screenshot.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/run/RunOptions.h"
#include "engine/input/ScriptedAction.h"
#include "engine/input/ScriptedInput.h"
#include "engine/system/Haptics.h"

namespace engine {
class Input;
class InputRecorder;
class InputSource;
class World;
}  // namespace engine
class FramePresenter;
class SceneClock;

// Installs a platform service for the length of a run and takes it down again, so that it
// never outlives the object it points at.
template <class Service>
class Installed {
public:
    explicit Installed(Service* service) { Service::SetCurrent(service); }
    ~Installed() { Service::SetCurrent(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

// The --data-dir for the length of a run; without one, the default folder stays.
class DataFolderOverride {
public:
    explicit DataFolderOverride(const std::optional<std::filesystem::path>& folder);
    ~DataFolderOverride();
    DataFolderOverride(const DataFolderOverride&) = delete;
    DataFolderOverride& operator=(const DataFolderOverride&) = delete;

private:
    bool set_;
};

double Seconds(std::chrono::steady_clock::duration d);

// The --input script (none without the flag); nullopt, with the message on err, when it does
// not load. A recorded script's `run` line sets up the run as it was recorded (seed, screen,
// level), where the command line does not say otherwise.
std::optional<engine::ScriptParse> LoadInputScript(RunOptions& options, std::ostream& err);

// --record FILE: the input of the run, written as a script that replays it headless. Sources
// added through it go through the recorder; without --record, straight to the world's input.
class RunRecording {
public:
    RunRecording();
    ~RunRecording();
    RunRecording(const RunRecording&) = delete;
    RunRecording& operator=(const RunRecording&) = delete;

    // Opens the file and writes how the run is set up: the seed, the screen size in pixels and
    // the level the game starts at. False, with the message on err, when it cannot be written.
    bool Open(const RunOptions& options, glm::ivec2 screen, int level, std::ostream& err);
    // Before the first source: puts the recorder in front of the world's input.
    void Install(engine::Input& input, const SceneClock& clock);
    engine::InputSource& Add(engine::Input& input, std::unique_ptr<engine::InputSource> source);
    // Every frame, before its step.
    void FrameTime(float dt);
    // Writes what is left; false, with the message on err, when the file was not written.
    bool Finish(std::ostream& err);

private:
    std::optional<std::filesystem::path> path_;
    std::ofstream file_;
    engine::InputRecorder* recorder_ = nullptr;  // a source of the world's input
};

// Checks the game's data, then loads the first scene. False, with the message on err, when the
// data has problems (each logged above; nothing has started) or the scene did not load.
bool StartFirstScene(engine::World& world, const std::string& firstScene, std::ostream& err);
// The same after GameScenes::CheckData found `problems` (its templates held by the world's
// CheckedData).
bool StartCheckedScene(engine::World& world, const std::string& firstScene, int problems,
                       std::ostream& err);

// A headless run's start-up: the frames before the game scene's first one. A start-up that has
// not reached the game scene after kSeconds of game time never will, and ends the run.
class StartupLimit {
public:
    static constexpr double kSeconds = 30.0;
    // After a frame of the start-up that took dt; false, with the message on err, once past the
    // limit.
    bool Wait(double dt, std::ostream& err);

private:
    double seconds_ = 0.0;
};

// The haptics of a run without a motor of its own: every pulse is a trace line.
class TracedHaptics : public engine::Haptics {
public:
    void Pulse(engine::HapticStyle style) override;
};

// The --screenshot of a run: taken once, when the scene clock reaches --at, else at the last
// frame.
class RunScreenshot {
public:
    explicit RunScreenshot(const RunOptions& options) : options_(options) {}

    // After a frame: writes the shot when it is due and not taken yet; false, with the message
    // on err, when the write failed.
    bool AfterFrame(FramePresenter& presenter, const SceneClock& clock, bool lastFrame,
                    std::ostream& err);
    // At the end of a run: false, with the message on err, when a shot was asked for and never
    // taken.
    bool CheckTaken(std::ostream& err) const;

private:
    const RunOptions& options_;
    bool taken_ = false;
};

#pragma once
// What the headless and the windowed run share: their setup from the command line and the
// --screenshot.

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "engine/input/ScriptedAction.h"
#include "engine/system/Haptics.h"

namespace engine {
class PreferenceStore;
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
// not load.
std::optional<std::vector<engine::ScriptedAction>> LoadInputScript(const RunOptions& options,
                                                                   std::ostream& err);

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
    explicit StartupLimit(double frameTime) : frameTime_(frameTime) {}
    // After a frame of the start-up; false, with the message on err, once past the limit.
    bool Wait(std::ostream& err);

private:
    double frameTime_;
    long frames_ = 0;
};

// The haptics of a run without a motor of its own: every pulse is a trace line.
class TracedHaptics : public engine::Haptics {
public:
    void Pulse(engine::HapticStyle style) override;
};

// --level starts the game at that level.
void ApplyLevel(const RunOptions& options, engine::PreferenceStore& store);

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

#pragma once
// What every run (headless, windowed, the browser's) sets up around its world, in one place:
// the platform services of the data folder, and the sources of input with the scene clock they
// count from. A run opens them in this order: Open before the world's first scene, Inputs once
// the world has its scenes installed. They come down in the reverse order, after the world.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <glm/vec2.hpp>

#include "app/run/RunOptions.h"
#include "app/run/RunSupport.h"
#include "engine/input/ScriptedAction.h"
#include "sdk/analytics/AnalyticsLog.h"

namespace engine {
class InputSource;
class ScriptedInput;
class PreferenceStore;
class World;
}  // namespace engine
class AutoPlayer;
class SceneClock;

class RunServices {
public:
    RunServices();
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // The data folder (--data-dir), its preference store with --level stored, the analytics
    // log and the traced haptics, each installed as the current one; then the recording, which
    // notes the level the game starts at. False, with the message on err, when the recording
    // cannot be written (a usage error).
    bool Open(const RunOptions& options, RunRecording& recording, glm::ivec2 screen,
              std::ostream& err);

    // The scene clock of `firstScene`'s run, and the world's input sources behind the
    // recorder: the platform's own (none headless), the --input script, then the bot.
    // `exactTimes`: the script's times are met exactly (a run stepping by recorded frame times).
    void Inputs(engine::World& world, const std::string& firstScene, const RunOptions& options,
                engine::ScriptParse& script, RunRecording& recording,
                std::unique_ptr<engine::InputSource> platform, bool exactTimes);

    // At the end of a run: names the first line of the --input script that the run ended
    // before (the run stops at its length, whatever the script says next).
    void ReportUnplayed(const RunOptions& options, std::ostream& err) const;

    // Takes the services down, the last opened first (after the world that used them).
    void Close();

    SceneClock& clock() const { return *clock_; }
    AutoPlayer* bot() const { return bot_; }
    engine::InputSource* platform() const { return platform_; }

private:
    std::optional<DataFolderOverride> dataFolder_;
    std::unique_ptr<engine::PreferenceStore> store_;
    std::optional<Installed<engine::PreferenceStore>> installedStore_;
    std::unique_ptr<AnalyticsLog> analyticsLog_;
    std::optional<Installed<AnalyticsLog>> installedAnalyticsLog_;
    std::unique_ptr<TracedHaptics> haptics_;
    std::optional<Installed<engine::Haptics>> installedHaptics_;
    SceneClock* clock_ = nullptr;  // a system of the world
    AutoPlayer* bot_ = nullptr;    // sources of the world's input
    engine::InputSource* platform_ = nullptr;
    const engine::ScriptedInput* script_ = nullptr;
};

/*
 * Builds the services a run's world relies on and connects its input sources to one clock. Open
 * creates each service and then installs it, with the data folder first because later paths come
 * from it. Inputs needs an opened recording and keeps plain pointers to objects that the world
 * owns. Close drops those pointers and undoes Open backwards; the destructor calls it too, and a
 * second call finds nothing left to do.
 */
#include "app/run/RunServices.h"

#include <cstdio>
#include <utility>

#include "Scripts/Data/PlayerData.h"
#include "app/bot/AutoPlayer.h"
#include "app/run/GameScenes.h"
#include "app/trace/SceneClock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/system/DataFolder.h"
#include "engine/system/PreferenceStore.h"

// Defined here, where the types that the header only declares are complete, as the unique_ptr
// members need.
RunServices::RunServices() = default;
RunServices::~RunServices() {
    Close();
}

// Reads the script source and the clock, both owned by the world, so it has to be called while the
// world is alive. If the clock never started, the message gives the end as 0.00 s.
void RunServices::ReportUnplayed(const RunOptions& options, std::ostream& err) const {
    const engine::ScriptedAction* next = script_ ? script_->nextAction() : nullptr;
    if (!next || !options.input) {
        return;
    }
    const std::optional<double> ended = clock_ ? clock_->seconds() : std::nullopt;
    char line[256];
    std::snprintf(line, sizeof line,
                  "frostfinger: %s: the run ended at %.2f s, before line %d (at %.2f s): %zu "
                  "action%s not played\n",
                  options.input->string().c_str(), ended.value_or(0.0), next->line, next->time,
                  script_->actionsLeft(), script_->actionsLeft() == 1 ? "" : "s");
    err << line;
}

// Each Installed goes before the object it was given, so that no service stays current after it
// has been destroyed.
void RunServices::Close() {
    clock_ = nullptr;
    bot_ = nullptr;
    platform_ = nullptr;
    installedHaptics_.reset();
    haptics_.reset();
    installedAnalyticsLog_.reset();
    analyticsLog_.reset();
    installedStore_.reset();
    store_.reset();
    dataFolder_.reset();
}

bool RunServices::Open(const RunOptions& options, RunRecording& recording, glm::ivec2 screen,
                       std::ostream& err) {
    dataFolder_.emplace(options.dataDir);
    store_ = std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::DefaultFile());
    installedStore_.emplace(store_.get());
    analyticsLog_ =
        std::make_unique<AnalyticsLog>(engine::DataFolder::Path() / AnalyticsLog::kFileName);
    installedAnalyticsLog_.emplace(analyticsLog_.get());
    // Stored before recording.Open, which is handed the current level to write into its first
    // lines.
    if (options.level) {
        store_->SetInt(PlayerData::kCurrentLevelIdKey, *options.level);  // --level
    }
    if (!recording.Open(options, screen, PlayerData::CurrentLevelId(), err)) {
        return false;
    }
    haptics_ = std::make_unique<TracedHaptics>();
    installedHaptics_.emplace(haptics_.get());
    return true;
}

void RunServices::Inputs(engine::World& world, const std::string& firstScene,
                         const RunOptions& options, engine::ScriptParse& script,
                         RunRecording& recording, std::unique_ptr<engine::InputSource> platform,
                         bool exactTimes) {
    clock_ = &world.AddSystem<SceneClock>(GameScenes::ClockedScene(firstScene));
    engine::Input& input = world.System<engine::Input>();
    // Has to come before the Add calls below, which go through the recorder only if it exists by
    // then.
    recording.Install(input, *clock_);
    // Captures the clock pointer itself rather than this, so the sources depend on the world's
    // clock and not on this object.
    const auto seconds = [clock = clock_] { return clock->seconds(); };
    if (platform) {
        platform_ = &recording.Add(input, std::move(platform));
    }
    if (options.input) {
        // Moves only the actions out of the caller's script; its frame times stay usable for the
        // run.
        script_ = &static_cast<const engine::ScriptedInput&>(
            recording.Add(input, std::make_unique<engine::ScriptedInput>(std::move(script.actions),
                                                                         seconds, exactTimes)));
    }
    if (options.autoplay) {
        bot_ = &static_cast<AutoPlayer&>(
            recording.Add(input, std::make_unique<AutoPlayer>(world, seconds)));
    }
}

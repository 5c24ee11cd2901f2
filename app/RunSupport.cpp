#include "app/RunSupport.h"

#include <string>

#include "app/CheckedData.h"
#include "app/FramePresenter.h"
#include "app/GameScenes.h"
#include "app/SceneClock.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/input/ScriptedInput.h"
#include "engine/system/DataFolder.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Trace.h"

DataFolderOverride::DataFolderOverride(const std::optional<std::filesystem::path>& folder)
    : set_(folder.has_value()) {
    if (set_) {
        engine::DataFolder::Set(*folder);
    }
}

DataFolderOverride::~DataFolderOverride() {
    if (set_) {
        engine::DataFolder::Set({});
    }
}

bool StartFirstScene(engine::World& world, const std::string& firstScene, std::ostream& err) {
    CheckedData& checked = world.System<CheckedData>();
    return StartCheckedScene(world, firstScene,
                             GameScenes::CheckData(firstScene, checked.templates), err);
}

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

std::optional<std::vector<engine::ScriptedAction>> LoadInputScript(const RunOptions& options,
                                                                   std::ostream& err) {
    if (!options.input) {
        return std::vector<engine::ScriptedAction>{};
    }
    engine::ScriptParse parsed = engine::ScriptedInput::Load(*options.input);
    if (!parsed) {
        err << "frostfinger: --input " << options.input->string() << ": " << parsed.error << '\n';
        return std::nullopt;
    }
    return std::move(parsed.actions);
}

bool StartupLimit::Wait(std::ostream& err) {
    ++frames_;
    if (static_cast<double>(frames_) * frameTime_ <= kSeconds) {
        return true;
    }
    err << "frostfinger: the start-up did not reach the game scene within " << kSeconds << " s\n";
    return false;
}

void TracedHaptics::Pulse(engine::HapticStyle style) {
    engine::Trace::Emit("HapticPulse", {{"style", engine::HapticStyleName(style)}});
}

void ApplyLevel(const RunOptions& options, engine::PreferenceStore& store) {
    if (options.level) {
        store.SetInt("CurrentLevelId", *options.level);
    }
}

bool RunScreenshot::AfterFrame(FramePresenter& presenter, const SceneClock& clock, bool lastFrame,
                               std::ostream& err) {
    const bool due = options_.screenshotAt
                         ? clock.seconds().value_or(-1.0) + 1e-6 >= *options_.screenshotAt
                         : lastFrame;
    if (!options_.screenshot || taken_ || !due) {
        return true;
    }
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

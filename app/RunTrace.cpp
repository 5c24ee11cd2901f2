#include "app/RunTrace.h"

#include "app/GameTrace.h"
#include "engine/core/World.h"
#include "engine/system/Trace.h"

bool RunTrace::Open(const RunOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.trace) {
        return true;
    }
    if (*options.trace == "-") {
        out_ = &out;
        return true;
    }
    path_ = *options.trace;
    file_.open(path_, std::ios::out | std::ios::trunc);
    if (!file_) {
        err << "frostfinger: --trace " << path_ << ": cannot write the file\n";
        return false;
    }
    out_ = &file_;
    return true;
}

void RunTrace::Start(engine::World& world, const SceneClock& clock) {
    if (!out_) {
        return;
    }
    // The trace subscribes last, so that it sees what the game did and changes nothing.
    writer_.emplace(*out_, clock);
    sceneLoads_ = world.sceneLoaded.Subscribe([&world](const std::string& name) {
        engine::Trace::Emit("SceneLoaded", {{"name", name}});
        GameTrace::AttachTo(world);
    });
}

bool RunTrace::Stop(engine::World& world, std::ostream& err) {
    if (sceneLoads_) {
        world.sceneLoaded.Unsubscribe(*sceneLoads_);
        sceneLoads_.reset();
    }
    writer_.reset();
    if (file_.is_open() && !file_.flush()) {
        err << "frostfinger: --trace " << path_ << ": write failed\n";
        return false;
    }
    return true;
}

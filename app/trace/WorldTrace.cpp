#include "app/trace/WorldTrace.h"

#include <string>

#include "app/trace/GameTrace.h"
#include "engine/core/World.h"
#include "engine/system/Trace.h"

WorldTrace::WorldTrace(std::ostream* out, engine::World& world, const SceneClock& clock)
    : world_(world) {
    if (!out) {
        return;
    }
    writer_.emplace(*out, clock);
    panels_.emplace();
    sceneLoads_ = world.sceneLoaded.Subscribe([&world](const std::string& name) {
        engine::Trace::Emit("SceneLoaded", {{"name", name}});
        GameTrace::AttachTo(world);
    });
}

WorldTrace::~WorldTrace() {
    if (sceneLoads_) {
        world_.sceneLoaded.Unsubscribe(*sceneLoads_);
    }
}

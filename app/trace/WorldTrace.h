#pragma once
// The trace of one world while it lives: every trace event as a line on the run's trace
// stream, the panels' trace, and the game's trace attached to every scene that loads. Made
// after the world and its scene clock, so that it goes first however the run ends. Does
// nothing without a stream.

#include <optional>
#include <ostream>

#include "app/trace/PanelTrace.h"
#include "app/trace/TraceWriter.h"
#include "engine/core/Event.h"

namespace engine {
class World;
}
class SceneClock;

class WorldTrace {
public:
    // Before the first scene loads. The trace subscribes last, so that it sees what the game
    // did and changes nothing.
    WorldTrace(std::ostream* out, engine::World& world, const SceneClock& clock);
    ~WorldTrace();
    WorldTrace(const WorldTrace&) = delete;
    WorldTrace& operator=(const WorldTrace&) = delete;

private:
    engine::World& world_;
    std::optional<TraceWriter> writer_;
    std::optional<PanelTrace> panels_;
    std::optional<engine::EventToken> sceneLoads_;
};

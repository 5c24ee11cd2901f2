#include "app/trace/TraceWriter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/trace/SceneClock.h"
#include "engine/core/World.h"

namespace {

TEST(TraceWriter, LinesStartWithTimeFrameAndEvent) {
    const engine::TraceField fields[] = {{"success", true}};
    EXPECT_EQ(TraceWriter::Line(12.35, 741, "LevelFinished", fields),
              R"({"t":12.35,"frame":741,"event":"LevelFinished","success":true})");
    EXPECT_EQ(TraceWriter::Line(1.0 / 60.0, 1, "X", {}), R"({"t":0.017,"frame":1,"event":"X"})");
}

TEST(TraceWriter, WritesWhileInstalledOnly) {
    std::ostringstream out;
    {
        engine::World world;
        SceneClock& clock = world.AddSystem<SceneClock>("Game");
        world.SetSceneLoader([](engine::Scene&) { return true; });
        TraceWriter writer(out, clock);
        engine::Trace::Emit("Before");
        world.LoadSceneNow("Game");
        world.Step(0.2f);
        world.Step(0.2f);
        engine::Trace::Emit("Later", {{"n", 2}});
    }
    engine::Trace::Emit("Gone");
    EXPECT_EQ(out.str(),
              "{\"t\":-0.2,\"frame\":-1,\"event\":\"Before\"}\n"
              "{\"t\":0.2,\"frame\":1,\"event\":\"Later\",\"n\":2}\n");
    EXPECT_FALSE(engine::Trace::enabled());
}

}  // namespace

#include "app/run/Program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <sstream>
#include <string>
#include <vector>

#include "engine/system/PreferenceStore.h"
#include "tests/engine/system/TempFolder.h"
#include "tests/support/StartWatchdog.h"

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome RunProgram(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = Program::Main(args, out, err);
    return {code, out.str(), err.str()};
}

class ProgramTest : public ::testing::Test {
protected:
    engine::testing::TempFolder data;
    std::string dataDir = data.path.string();
};

TEST_F(ProgramTest, HeadlessRunTracesTheSceneLoadAndStoresTheLevel) {
    const Outcome o = RunProgram(
        {"--headless", "--frames", "3", "--trace", "-", "--data-dir", dataDir, "--level", "4"});
    EXPECT_EQ(o.code, 0) << o.err;
    // Panels the scene shows while it loads may come first.
    EXPECT_NE(o.out.find(R"({"t":0,"frame":0,"event":"SceneLoaded","name":"Game"})"),
              std::string::npos)
        << o.out;

    engine::PreferenceStore saved(data.path / "preferences.txt");
    EXPECT_EQ(saved.GetInt("CurrentLevelId"), 4);
}

TEST_F(ProgramTest, TraceGoesToAFile) {
    const auto file = data.path / "trace.jsonl";
    const Outcome o = RunProgram(
        {"--headless", "--frames", "2", "--trace", file.string(), "--data-dir", dataDir});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_NE(engine::testing::ReadBytes(file).find(R"("event":"SceneLoaded")"), std::string::npos);
}

TEST_F(ProgramTest, BadFilesAndFlagsExitWithTwo) {
    const auto script = data.path / "s.txt";
    engine::testing::WriteBytes(script, "1.0 down 1 2\n\n1.5 up 3\n");
    Outcome o = RunProgram({"--headless", "--input", script.string(), "--data-dir", dataDir});
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("line 3: up needs X and Y"), std::string::npos) << o.err;

    o = RunProgram({"--headless", "--input", (data.path / "missing.txt").string()});
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("missing.txt"), std::string::npos) << o.err;

    o = RunProgram({"--headless", "--trace", (data.path / "no/such/dir/t.jsonl").string()});
    EXPECT_EQ(o.code, 2);

    o = RunProgram({"--headless", "--frames", "x"});
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("usage: frostfinger"), std::string::npos);
    EXPECT_EQ(o.out, "");
}

TEST_F(ProgramTest, WindowedRunOpensAWindowPlaysAndQuits) {
    // The offscreen video driver stands in for a display.
    const engine::testing::StartWatchdog watchdog("the windowed run", std::chrono::seconds(120));
    const Outcome o =
        RunProgram({"--window", "270x480", "--frames", "3", "--trace", "-", "--data-dir", dataDir});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find(R"("event":"SceneLoaded","name":"Game")"), std::string::npos)
        << "a windowed run traces too:\n"
        << o.out;
}

TEST_F(ProgramTest, HeadlessScreenshotWritesAPng) {
    const auto png = data.path / "s.png";
    const Outcome o = RunProgram({"--headless", "--frames", "2", "--window", "108x192",
                                  "--screenshot", png.string(), "--data-dir", dataDir});
    EXPECT_EQ(o.code, 0) << o.err;
    ASSERT_TRUE(std::filesystem::exists(png));
    std::ifstream file(png, std::ios::binary);
    char magic[4] = {};
    file.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(ProgramTest, StatsReportTheFrames) {
    const Outcome o = RunProgram({"--headless", "--frames", "5", "--stats", "--data-dir", dataDir});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("frames: 5\nupdate: median "), std::string::npos) << o.out;
}

}  // namespace

// A windowed session, played by synthetic platform events at irregular frame times and
// recorded with --record, replays headless frame for frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/run/CommandLine.h"
#include "app/run/Program.h"
#include "app/run/WindowedRun.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/GlWindow.h"
#include "tests/engine/system/TempFolder.h"

namespace {

using engine::testing::ReadBytes;

// What the finger and the keyboard do, by the game's seconds, in a 270x480 window.
struct Touch {
    double at;
    Uint32 type;
    int x;
    int y;
    SDL_Keycode key = SDLK_UNKNOWN;
};

const Touch kSession[] = {
    {0.2, SDL_MOUSEBUTTONDOWN, 135, 240},  // the press that starts the level
    {0.3, SDL_MOUSEBUTTONUP, 135, 240},
    {0.8, SDL_MOUSEBUTTONDOWN, 135, 240},  // drilling: hold, with the finger wandering
    {1.1, SDL_MOUSEMOTION, 150, 260},
    {1.7, SDL_MOUSEMOTION, 120, 220},
    {2.9, SDL_MOUSEBUTTONUP, 120, 220},
    {3.2, SDL_KEYDOWN, 0, 0, SDLK_x},
    {3.5, SDL_KEYUP, 0, 0, SDLK_x},
    {3.6, SDL_MOUSEBUTTONDOWN, 100, 300},
    {4.4, SDL_MOUSEBUTTONUP, 100, 300},
};

void Push(const Touch& touch, Uint32 window) {
    SDL_Event e{};
    e.type = touch.type;
    if (touch.type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = touch.x;
        e.motion.y = touch.y;
    } else if (touch.type == SDL_KEYDOWN || touch.type == SDL_KEYUP) {
        e.key.windowID = window;
        e.key.state = touch.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = touch.key;
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = touch.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = touch.x;
        e.button.y = touch.y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

RunOptions Options(std::vector<std::string> args) {
    const CommandLine::Result parsed = CommandLine::Parse(args);
    EXPECT_EQ(parsed.action, CommandLine::Action::Run) << parsed.error;
    return parsed.options;
}

struct RecordReplayTest : ::testing::Test {
    engine::testing::TempFolder folder;
    std::filesystem::path recording = folder.path / "session.txt";

    std::string Path(const std::string& name) const { return (folder.path / name).string(); }

    // Plays kSession in a window, the frames apart by sleeps of 0 to 22 ms.
    void Record() {
        const RunOptions options =
            Options({"--window", "270x480", "--level", "1", "--seconds", "5", "--record",
                     recording.string(), "--trace", Path("window.jsonl"), "--data-dir",
                     Path("window-data")});
        std::ostringstream out;
        std::ostringstream err;
        WindowedRun run(options, out, err, {});
        ASSERT_TRUE(run.Start()) << err.str();
        const Uint32 window = SDL_GetWindowID(run.window().sdlWindow());
        std::size_t next = 0;
        for (int frame = 0; run.Pass(); ++frame) {
            const double now = run.seconds().value_or(-1.0);
            for (; next < std::size(kSession) && kSession[next].at <= now; ++next) {
                Push(kSession[next], window);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(frame * 7 % 23));
        }
        EXPECT_EQ(next, std::size(kSession)) << "the session ended before its last touch";
        EXPECT_EQ(run.Finish(), 0) << err.str();
    }

    std::string Replay(const std::string& name, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {
            "--headless",          "--input",    recording.string(),  "--trace",
            Path(name + ".jsonl"), "--data-dir", Path(name + "-data")};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Program::Main(args, out, err), 0) << err.str();
        return ReadBytes(Path(name + ".jsonl"));
    }
};

TEST_F(RecordReplayTest, AWindowedSessionReplaysHeadlessFrameForFrame) {
    Record();
    const std::string live = ReadBytes(Path("window.jsonl"));
    ASSERT_NE(live.find("\"event\":\"LevelStarted\""), std::string::npos) << live;

    const engine::ScriptParse script = engine::ScriptedInput::Load(recording);
    ASSERT_TRUE(script) << script.error;
    const std::set<float> frameTimes(script.frameTimes.begin(), script.frameTimes.end());
    EXPECT_GT(frameTimes.size(), 5u) << "the frames should not all have taken the same time";
    std::set<engine::InputEvent::Kind> kinds;
    for (const engine::ScriptedAction& action : script.actions) {
        kinds.insert(action.event.kind);
    }
    EXPECT_EQ(kinds.size(), 5u) << "down, move, up, key down and key up";

    // Without --seed, --window or --level: the recording says how it was played.
    EXPECT_EQ(Replay("replay1"), live);
    EXPECT_EQ(Replay("replay2"), live);
    // The command line still has the last word.
    EXPECT_NE(Replay("other-level", {"--level", "2"}), live);
}

// The fishing hole's heaps of snow meet the ice at equal depth; what is drawn first there must
// not depend on where the meshes happen to be in memory.
TEST_F(RecordReplayTest, AReplayDrawsTheSamePixelsEveryTime) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> record = {
        "--headless", "--autoplay",       "--level",    "2",
        "--window",   "540x960",          "--seconds",  "4.1",
        "--record",   recording.string(), "--data-dir", Path("bot-data")};
    ASSERT_EQ(Program::Main(record, out, err), 0) << err.str();

    std::string first;
    for (const char* name : {"shot1", "shot2"}) {
        const std::string png = Path(std::string(name) + ".png");
        Replay(name, {"--screenshot", png, "--at", "4"});
        const std::string pixels = ReadBytes(png);
        ASSERT_FALSE(pixels.empty());
        if (first.empty()) {
            first = pixels;
        } else {
            EXPECT_TRUE(pixels == first) << "the two replays drew different pixels";
        }
    }
    EXPECT_EQ(ReadBytes(Path("shot1.jsonl")), ReadBytes(Path("shot2.jsonl")));
}

TEST_F(RecordReplayTest, ABadRunLineNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"run --seed 3 --trace /tmp/x\n",
         "line 1: run takes --seed, --window and --level, not --trace"},
        {"# made by hand\nrun --window big\n", "line 2: --window expects WIDTHxHEIGHT"},
    };
    for (const auto& [text, message] : cases) {
        engine::testing::WriteBytes(recording, text);
        std::ostringstream out;
        std::ostringstream err;
        const std::vector<std::string> args = {"--headless", "--input", recording.string()};
        EXPECT_EQ(Program::Main(args, out, err), 2);
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    }
}

}  // namespace

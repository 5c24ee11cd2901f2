#include "app/run/CommandLine.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

CommandLine::Result Parse(std::vector<std::string> args) {
    return CommandLine::Parse(args);
}

TEST(CommandLine, ReadsEveryFlag) {
    const CommandLine::Result r = Parse({"--headless",   "--seconds",
                                         "4.5",          "--fixed-dt=0.02",
                                         "--seed",       "18446744073709551615",
                                         "--data-dir",   "/tmp/d",
                                         "--level",      "7",
                                         "--input",      "s.txt",
                                         "--trace",      "-",
                                         "--screenshot", "out.PNG",
                                         "--at",         "3",
                                         "--window",     "720x1280",
                                         "--stats"});
    ASSERT_EQ(r.action, CommandLine::Action::Run) << r.error;
    const RunOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 4.5);
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.level, 7);
    EXPECT_EQ(o.input, "s.txt");
    EXPECT_EQ(o.trace, "-");
    EXPECT_EQ(o.screenshot, "out.PNG");
    EXPECT_EQ(o.screenshotAt, 3.0);
    EXPECT_EQ(o.window, glm::ivec2(720, 1280));
    EXPECT_TRUE(o.stats);
    EXPECT_EQ(o.FrameCount(), 225);
}

TEST(CommandLine, DefaultsAndRunLength) {
    const RunOptions defaults = Parse({"--headless"}).options;
    EXPECT_EQ(defaults.seed, 1u);
    EXPECT_DOUBLE_EQ(defaults.fixedDt, 1.0 / 60.0);
    EXPECT_EQ(defaults.FrameCount(), 600);  // 10 s
    EXPECT_FALSE(defaults.stats);
    EXPECT_FALSE(Parse({}).options.headless);

    EXPECT_EQ(Parse({"--headless", "--seconds", "2"}).options.FrameCount(), 120);
    EXPECT_EQ(Parse({"--headless", "--frames", "7"}).options.FrameCount(), 7);
    EXPECT_EQ(Parse({"--seconds", "0.001"}).options.FrameCount(), 1);
    // A soak is headless and as long as it says.
    const RunOptions soak = Parse({"--soak", "500", "--seed", "9"}).options;
    EXPECT_TRUE(soak.headless);
    EXPECT_EQ(soak.FrameCount(), 500);
    EXPECT_TRUE(Parse({"--autoplay"}).options.autoplay);
    // The largest runs still allowed.
    EXPECT_EQ(Parse({"--frames", "100000000"}).options.FrameCount(), 100'000'000);
    EXPECT_EQ(Parse({"--seconds", "100000", "--fixed-dt", "0.001"}).options.FrameCount(),
              100'000'000);
    EXPECT_EQ(Parse({"--level", "1000000"}).options.level, 1'000'000);
}

TEST(CommandLine, HelpAndVersionStopReading) {
    EXPECT_EQ(Parse({"--headless", "--help", "--bogus"}).action, CommandLine::Action::Help);
    EXPECT_EQ(Parse({"--version"}).action, CommandLine::Action::Version);
    EXPECT_EQ(CommandLine::Version(), "frostfinger 0.1.0");
}

TEST(CommandLine, HelpListsEveryFlag) {
    const std::string help = CommandLine::Help();
    for (const char* flag :
         {"--headless", "--seconds S", "--frames N", "--fixed-dt S", "--seed N", "--data-dir DIR",
          "--level N", "--input FILE", "--trace FILE|-", "--screenshot FILE.png", "--at S",
          "--window WxH", "--stats", "--help", "--version", "FROSTFINGER_ASSETS"}) {
        EXPECT_NE(help.find(std::string("\n  ") + flag), std::string::npos) << flag;
    }
}

// Long help is wrapped under its column, not run past a terminal's width or cut.
TEST(CommandLine, HelpFitsEightyColumnsAndKeepsEveryWord) {
    const std::string help = CommandLine::Help();
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
    for (const char* words : {"share/games/frostfinger", "(monotonic clock seconds)",
                              "$HOME/.local/share/frostfinger", "(--headless --input FILE)"}) {
        EXPECT_NE(help.find(words), std::string::npos) << words;
    }
}

TEST(CommandLine, BadArgumentsAreErrorsNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--speed", "3"}, "unknown flag '--speed'"},
        {{"-h"}, "unknown flag '-h'"},
        {{"play"}, "unexpected argument 'play'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--trace", "--stats"}, "--trace needs a value"},
        {{"--seconds", "abc"}, "--seconds expects"},
        {{"--seconds", "0"}, "--seconds expects"},
        {{"--seconds", "-1"}, "--seconds expects"},
        {{"--seconds", "nan"}, "--seconds expects"},
        {{"--seconds", "2s"}, "--seconds expects"},
        {{"--frames", "0"}, "--frames expects"},
        {{"--frames", "1.5"}, "--frames expects"},
        {{"--fixed-dt", "0"}, "--fixed-dt expects"},
        {{"--fixed-dt", "2"}, "--fixed-dt expects"},
        {{"--seed", "-1"}, "--seed expects"},
        {{"--seed", "99999999999999999999"}, "--seed expects"},
        {{"--level", "0"}, "--level expects"},
        {{"--level", "1000001"}, "--level expects a level number from 1 to 1000000"},
        {{"--level", "2147483647"}, "--level expects"},
        {{"--fixed-dt", "1e-9"}, "--fixed-dt expects seconds from 0.001 to 1"},
        {{"--frames", "100000001"}, "--frames expects a whole number of frames from 1 to"},
        {{"--soak", "100000001"}, "--soak expects"},
        {{"--seconds", "1e300"}, "is more than 100000000 frames"},
        {{"--seconds", "100001", "--fixed-dt", "0.001"}, "is more than 100000000 frames"},
        {{"--level", "x"}, "--level expects"},
        {{"--data-dir="}, "--data-dir expects"},
        {{"--screenshot", "shot.jpg"}, "--screenshot expects"},
        {{"--at", "-1", "--screenshot", "a.png"}, "--at expects"},
        {{"--window", "720"}, "--window expects"},
        {{"--window", "0x10"}, "--window expects"},
        {{"--window", "720x1280x3"}, "--window expects"},
        {{"--stats=yes"}, "--stats takes no value"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--seconds", "1", "--frames", "2"}, "--seconds and --frames cannot be used together"},
        {{"--at", "1"}, "--at needs --screenshot"},
        {{"--soak", "0"}, "--soak expects"},
        {{"--soak", "10", "--frames", "5"}, "--soak gives the number of frames"},
        {{"--soak", "10", "--autoplay"}, "--soak plays its own input"},
        {{"--autoplay", "--input", "a.txt"}, "--autoplay and --input cannot be used together"},
        {{"--seconds", "2", "--screenshot", "a.png", "--at", "3"}, "--at 3"},
    };
    for (const Case& c : cases) {
        const CommandLine::Result r = Parse(c.args);
        EXPECT_EQ(r.action, CommandLine::Action::Error) << c.args[0];
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.args[0] << " gave: " << r.error;
    }
}

}  // namespace

#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

TEST(ScriptedInputParse, ReadsEveryActionAndSkipsCommentsAndBlankLines) {
    const ScriptParse parsed = ScriptedInput::Parse(
        "# warm up\n"
        "\n"
        "1.50 down 540 960\r\n"
        "  1.60   move\t560.5 900   # drag\n"
        "3 up\n"
        "3.00 up 10 20\n"
        "4.00 key C\n"
        "5.00 tap Button Next\n");
    ASSERT_TRUE(parsed) << parsed.error;
    ASSERT_EQ(parsed.actions.size(), 6u);

    const auto& a = parsed.actions;
    EXPECT_DOUBLE_EQ(a[0].time, 1.5);
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[0].event.kind, Kind::PointerDown);
    EXPECT_EQ(a[0].event.position, glm::vec2(540, 960));
    EXPECT_EQ(a[1].event.kind, Kind::PointerMove);
    EXPECT_EQ(a[1].event.position, glm::vec2(560.5f, 900));
    EXPECT_EQ(a[2].event.kind, Kind::PointerUp);
    EXPECT_FALSE(a[2].event.hasPosition);
    EXPECT_TRUE(a[3].event.hasPosition);
    EXPECT_EQ(a[3].event.position, glm::vec2(10, 20));
    EXPECT_EQ(a[4].event.kind, Kind::KeyDown);
    EXPECT_EQ(a[4].event.name, "c");
    EXPECT_EQ(a[5].event.kind, Kind::Tap);
    EXPECT_EQ(a[5].event.name, "Button Next");
    EXPECT_EQ(a[5].line, 8);
}

TEST(ScriptedInputParse, DownTakesAPositionOrTheNameOfAUiObject) {
    const ScriptParse parsed = ScriptedInput::Parse(
        "1.0 down PolishTop\n"
        "2.0 up\n"
        "3.0 down 12 34\n");
    ASSERT_TRUE(parsed) << parsed.error;
    ASSERT_EQ(parsed.actions.size(), 3u);
    EXPECT_EQ(parsed.actions[0].event.kind, Kind::DownOn);
    EXPECT_EQ(parsed.actions[0].event.name, "PolishTop");
    EXPECT_EQ(parsed.actions[2].event.kind, Kind::PointerDown);
    EXPECT_EQ(parsed.actions[2].event.position, glm::vec2(12, 34));
}

TEST(ScriptedInputParse, EmptyScriptIsValid) {
    EXPECT_TRUE(ScriptedInput::Parse(""));
    EXPECT_TRUE(ScriptedInput::Parse("# nothing\n\n   \n"));
}

TEST(ScriptedInputParse, MalformedLineIsAnErrorNamingItsLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1.0 down 1 2\nsoon down 1 2\n", "line 2: expected a time in seconds, found 'soon'"},
        {"\n\n-1 up\n", "line 3: the time must not be negative"},
        {"nan up\n", "line 1: expected a time"},
        {"1.5x up\n", "line 1: expected a time"},
        {"2.0 up\n1.0 up\n", "line 2: time 1.0 is earlier"},
        {"1.0\n", "line 1: missing an action"},
        {"1.0 # only a comment after the time\n", "line 1: missing an action"},
        {"1.0 jump 3 4\n", "line 1: unknown action 'jump'"},
        {"1.0 DOWN 3 4\n", "line 1: unknown action 'DOWN'"},
        {"1.0 down 540\n", "line 1: down needs X and Y"},
        {"1.0 down\n", "line 1: down needs X and Y"},
        {"1.0 move 1 2 3\n", "line 1: move needs X and Y"},
        {"1.0 down 540 abc\n", "line 1: 'abc' is not a number"},
        {"1.0 down inf 3\n", "line 1: 'inf' is not a number"},
        {"1.0 down Polish Top\n", "line 1: 'Polish' is not a number"},
        {"1.0 up 5\n", "line 1: up needs X and Y"},
        {"# a\n1.0 key\n", "line 2: key needs a key name"},
        {"1.0 tap   # no name\n", "line 1: tap needs a UI object name"},
        {"1.0 keyup\n", "line 1: keyup needs a key name"},
        {"frames 0.016 fast\n", "line 1: 'fast' is not a frame time"},
        {"frames 0.016 -0.01\n", "line 1: '-0.01' is not a frame time"},
        {"1.0 up\nframes nan\n", "line 2: 'nan' is not a frame time"},
    };
    for (const Case& c : cases) {
        const ScriptParse parsed = ScriptedInput::Parse(c.text);
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.text << " gave: " << parsed.error;
        EXPECT_TRUE(parsed.actions.empty());
    }
}

TEST(ScriptedInputParse, KeysCanBeHeldAndRecordingsCarryTheirRunAndFrameTimes) {
    const ScriptParse parsed = ScriptedInput::Parse(
        "run --seed 7 --window 540x960\n"
        "frames 0.016 0.0171  # start-up\n"
        "0 keydown Left Shift\n"
        "frames 0.0159\n"
        "0.0159 keyup left shift\n"
        "run --level 2\n");
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(parsed.frameTimes, (std::vector<float>{0.016f, 0.0171f, 0.0159f}));
    EXPECT_EQ(parsed.runFlags,
              (std::vector<std::string>{"--seed", "7", "--window", "540x960", "--level", "2"}));
    EXPECT_EQ(parsed.runLine, 1);
    ASSERT_EQ(parsed.actions.size(), 2u);
    EXPECT_EQ(parsed.actions[0].event.kind, Kind::KeyDown);
    EXPECT_EQ(parsed.actions[0].event.name, "left shift");
    EXPECT_FALSE(parsed.actions[0].keyStroke);
    EXPECT_EQ(parsed.actions[1].event.kind, Kind::KeyUp);
}

TEST(ScriptedInputLine, EveryEventReadsBackAsItWas) {
    const InputEvent events[] = {
        InputEvent::Down({540.0f, 960.0f}),
        InputEvent::Move({0.1f, 1919.123456f}),
        InputEvent::Up(),
        InputEvent::Up({3.3333333f, 1e-7f}),
        InputEvent::KeyDown("space"),
        InputEvent::KeyUp("left shift"),
        InputEvent::Tap("Button Next"),
        InputEvent::DownOn("PolishTop"),
    };
    const double times[] = {0.0, 1.0 / 3.0, 12.345678901234567, 1e-9};
    for (const double time : times) {
        for (const InputEvent& event : events) {
            const std::optional<std::string> line = ScriptedInput::Line(time, event);
            ASSERT_TRUE(line);
            const ScriptParse parsed = ScriptedInput::Parse(*line);
            ASSERT_TRUE(parsed) << *line << ": " << parsed.error;
            ASSERT_EQ(parsed.actions.size(), 1u) << *line;
            const ScriptedAction& read = parsed.actions[0];
            EXPECT_EQ(read.time, time) << *line;
            EXPECT_EQ(read.event.kind, event.kind) << *line;
            EXPECT_EQ(read.event.hasPosition, event.hasPosition) << *line;
            EXPECT_EQ(read.event.position, event.position) << *line;
            EXPECT_EQ(read.event.name, event.name) << *line;
            EXPECT_FALSE(read.keyStroke) << *line;
        }
    }
}

TEST(ScriptedInputLine, NamesNoLineCanCarryAreRefused) {
    const InputEvent events[] = {
        InputEvent::KeyDown("#"),         InputEvent::KeyUp(""),
        InputEvent::KeyDown("Space"),     InputEvent::Tap("a\nb"),
        InputEvent::DownOn("Polish Top"), InputEvent::DownOn("12"),
        InputEvent::Tap(" Next"),
    };
    for (const InputEvent& event : events) {
        EXPECT_FALSE(ScriptedInput::Line(1.0, event)) << event.name;
    }
}

TEST(ScriptedInputParse, UnreadableFileIsAnError) {
    const ScriptParse parsed = ScriptedInput::Load("/nonexistent/input.txt");
    EXPECT_FALSE(parsed);
    EXPECT_NE(parsed.error.find("/nonexistent/input.txt"), std::string::npos);
}

TEST(ScriptedInput, EmitsActionsWhenTheirTimeComesAndNothingBeforeTheClockStarts) {
    std::optional<double> now;
    ScriptedInput script(ScriptedInput::Parse("0 down 1 2\n0.5 key space\n1.0 up\n").actions,
                         [&] { return now; });
    std::vector<InputEvent> events;

    script.Poll(events);
    EXPECT_TRUE(events.empty());

    now = 0.0;
    script.Poll(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);

    events.clear();
    now = 0.49995;  // within the tolerance of the clock's float drift
    script.Poll(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::KeyDown);
    EXPECT_EQ(events[1].kind, Kind::KeyUp);
    EXPECT_EQ(events[1].name, "space");

    events.clear();
    now = 0.9;
    script.Poll(events);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(script.finished());
    now = 5.0;
    script.Poll(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::PointerUp);
    EXPECT_TRUE(script.finished());
}

TEST(ScriptedInput, ExactTimesAreMetOnlyOnceTheClockReachesThem) {
    std::optional<double> now = 0.49995;
    ScriptedInput script(
        ScriptedInput::Parse("0.5 down 1 2\n").actions, [&] { return now; }, true);
    std::vector<InputEvent> events;
    script.Poll(events);
    EXPECT_TRUE(events.empty());
    now = 0.5;
    script.Poll(events);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace engine

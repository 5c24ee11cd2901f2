#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// Gives what the test queued, once.
class QueuedSource : public InputSource {
public:
    std::vector<InputEvent> queued;
    void Poll(std::vector<InputEvent>& events) override {
        events.insert(events.end(), queued.begin(), queued.end());
        queued.clear();
    }
};

struct RecorderFixture : ::testing::Test {
    std::ostringstream out;
    std::optional<double> now;
    InputRecorder recorder{out, [this] { return now; }};
    QueuedSource& platform = Add();
    QueuedSource& bot = Add();

    QueuedSource& Add() {
        return static_cast<QueuedSource&>(recorder.Add(std::make_unique<QueuedSource>()));
    }
    std::vector<InputEvent> Frame(float dt) {
        recorder.FrameTime(dt);
        std::vector<InputEvent> events;
        recorder.Poll(events);
        return events;
    }
};

TEST_F(RecorderFixture, WritesEachFramesTimeBeforeItsEventsInTheOrderOfTheSources) {
    now = 0.0;
    bot.queued = {InputEvent::Tap("ButtonNext")};
    platform.queued = {InputEvent::Down({1, 2})};
    EXPECT_EQ(Frame(0.02f).size(), 2u);
    now = 0.0171;
    EXPECT_TRUE(Frame(0.0171f).empty());
    now = 0.03;
    platform.queued = {InputEvent::KeyDown("c"), InputEvent::Up()};
    EXPECT_EQ(Frame(0.0129f).size(), 2u);
    recorder.Flush();

    EXPECT_EQ(out.str(),
              "frames 0.02\n"
              "0 down 1 2\n"
              "0 tap ButtonNext\n"
              "frames 0.0171 0.0129\n"
              "0.03 keydown c\n"
              "0.03 up\n");
    const ScriptParse replay = ScriptedInput::Parse(out.str());
    ASSERT_TRUE(replay) << replay.error;
    EXPECT_EQ(replay.frameTimes, (std::vector<float>{0.02f, 0.0171f, 0.0129f}));
    EXPECT_EQ(replay.actions.size(), 4u);
}

TEST_F(RecorderFixture, EventsBeforeTheClockWaitForItsFirstFrame) {
    platform.queued = {InputEvent::Down({5, 6})};
    EXPECT_TRUE(Frame(0.5f).empty());
    platform.queued = {InputEvent::Up({5, 6})};
    EXPECT_TRUE(Frame(0.5f).empty());
    now = 0.0;
    platform.queued = {InputEvent::Move({7, 8})};
    const std::vector<InputEvent> events = Frame(0.25f);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::PointerMove);
    EXPECT_EQ(out.str(), "frames 0.5 0.5 0.25\n0 down 5 6\n0 up 5 6\n0 move 7 8\n");
}

TEST_F(RecorderFixture, AnEventNoLineCarriesIsCountedAndStillGiven) {
    now = 1.0;
    platform.queued = {InputEvent::KeyDown("#"), InputEvent::KeyUp("#")};
    EXPECT_EQ(Frame(0.1f).size(), 2u);
    EXPECT_EQ(recorder.unwritten(), 2);
    EXPECT_EQ(out.str(), "frames 0.1\n");
}

}  // namespace
}  // namespace engine

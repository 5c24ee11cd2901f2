#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/system/LogCapture.h"

namespace engine {
namespace {

// One frame's view of the pointer, for comparing whole sequences.
struct PointerFrame {
    bool down;
    bool up;
    bool held;
    friend bool operator==(const PointerFrame&, const PointerFrame&) = default;
};

std::ostream& operator<<(std::ostream& os, const PointerFrame& f) {
    return os << "{down " << f.down << ", up " << f.up << ", held " << f.held << "}";
}

class InputTest : public ::testing::Test {
protected:
    PointerFrame Step() {
        world.Step(1.0f / 60.0f);
        return {Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMouseButton(0)};
    }

    World world;
    Input& input = world.System<Input>();
};

constexpr PointerFrame kIdle{false, false, false};
constexpr PointerFrame kPressed{true, false, true};
constexpr PointerFrame kHeld{false, false, true};
constexpr PointerFrame kReleased{false, true, false};

TEST_F(InputTest, PressHoldAndReleaseAcrossFrames) {
    input.Push(InputEvent::Down({100, 200}));
    EXPECT_EQ(Step(), kPressed);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 200, 0));
    EXPECT_EQ(Input::touchCount(), 1);

    input.Push(InputEvent::Move({110, 190}));
    EXPECT_EQ(Step(), kHeld);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(110, 190));

    input.Push(InputEvent::Up());
    EXPECT_EQ(Step(), kReleased);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(110, 190));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Step(), kIdle);
}

TEST_F(InputTest, PressesWithinOneFrameAreEachSeenInAFrameOfTheirOwn) {
    input.Push(InputEvent::Down({1, 1}));
    input.Push(InputEvent::Up({2, 2}));
    input.Push(InputEvent::Down({3, 3}));
    input.Push(InputEvent::Move({4, 4}));
    input.Push(InputEvent::Up());

    EXPECT_EQ(Step(), kPressed);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(1, 1));
    EXPECT_EQ(Step(), kReleased);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(2, 2));
    EXPECT_EQ(Step(), kPressed);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(4, 4));  // the move rides with its press
    EXPECT_EQ(Step(), kReleased);
    EXPECT_EQ(Step(), kIdle);
}

TEST_F(InputTest, RepeatedPressOrStrayReleaseChangesNothing) {
    input.Push(InputEvent::Up());
    EXPECT_EQ(Step(), kIdle);
    input.Push(InputEvent::Down({1, 1}));
    EXPECT_EQ(Step(), kPressed);
    input.Push(InputEvent::Down({5, 5}));
    EXPECT_EQ(Step(), kHeld);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(5, 5));
}

TEST_F(InputTest, KeyIsDownOnlyInItsFrameAndHeldUntilReleased) {
    input.Push(InputEvent::KeyDown("space"));
    Step();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("space"));
    EXPECT_FALSE(Input::GetKeyDown("c"));

    Step();
    EXPECT_FALSE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));

    input.Push(InputEvent::KeyUp("space"));
    Step();
    EXPECT_FALSE(Input::GetKey("space"));
}

TEST_F(InputTest, ScriptedKeyPressedTwiceInOneFrameCountsTwice) {
    double now = 0.0;
    input.AddSource(std::make_unique<ScriptedInput>(
        ScriptedInput::Parse("0 key c\n0 key c\n").actions, [&] { return now; }));
    int presses = 0;
    for (int i = 0; i < 5; ++i) {
        Step();
        presses += Input::GetKeyDown("c");
    }
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(Input::GetKey("c"));
}

TEST_F(InputTest, TapPressesAndReleasesAtTheResolvedCentre) {
    input.SetTapResolver([](std::string_view name) -> std::optional<glm::vec2> {
        if (name == "ButtonNext") {
            return glm::vec2(540, 300);
        }
        return std::nullopt;
    });
    testing::LogCapture log;
    input.Push(InputEvent::Tap("Missing"));
    input.Push(InputEvent::Tap("ButtonNext"));
    EXPECT_EQ(Step(), kPressed);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(540, 300));
    EXPECT_EQ(Step(), kReleased);

    input.Push(InputEvent::Tap("Missing"));
    EXPECT_EQ(Step(), kIdle);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // once per name
}

TEST_F(InputTest, DownOnAnObjectHoldsAtItsCentreUntilTheUp) {
    input.SetTapResolver([](std::string_view name) -> std::optional<glm::vec2> {
        return name == "PolishTop" ? std::optional<glm::vec2>(glm::vec2(540, 1300)) : std::nullopt;
    });
    testing::LogCapture log;
    input.Push(InputEvent::DownOn("Missing"));  // skipped; the next press goes on
    input.Push(InputEvent::DownOn("PolishTop"));
    input.Push(InputEvent::Up());  // waits for a frame of its own
    EXPECT_EQ(Step(), kPressed);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(540, 1300));
    EXPECT_EQ(Step(), kReleased);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(540, 1300));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(InputTest, TapWithoutResolverIsSkippedWithOneError) {
    testing::LogCapture log;
    input.Push(InputEvent::Tap("ButtonNext"));
    input.Push(InputEvent::Tap("Other"));
    input.Push(InputEvent::Down({7, 7}));
    EXPECT_EQ(Step(), kPressed);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(7, 7));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(InputTest, ReadersWithoutAWorldOrInputAreIdle) {
    World other;  // current now, and without an Input
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(0));
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
}

TEST_F(InputTest, OnlyButtonZeroIsThePointer) {
    input.Push(InputEvent::Down({1, 1}));
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

}  // namespace
}  // namespace engine

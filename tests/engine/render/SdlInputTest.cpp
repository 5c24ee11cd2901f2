#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/SdlInput.h"

namespace engine {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

std::vector<InputEvent> Feed(SdlInput& input, std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) {
        input.Handle(e);
    }
    std::vector<InputEvent> out;
    input.Poll(out);
    return out;
}

TEST(SdlInputTest, MousePositionsAreDrawablePixelsFromTheBottomLeft) {
    SdlInput input;
    input.SetSurface({540, 960}, {1080, 1920});  // HiDPI: two pixels a point
    const auto events = Feed(input, {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 60),
                                     MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT),
                                     MouseButton(SDL_MOUSEBUTTONUP, 110, 70)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(events[0].position, glm::vec2(200, 1920 - 120));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::PointerUp);
    EXPECT_EQ(events[1].position, glm::vec2(220, 1920 - 140));
    EXPECT_TRUE(Feed(input, {}).empty()) << "Poll hands each event over once";
}

TEST(SdlInputTest, FirstTouchIsTheFingerAndItsMouseTwinIsIgnored) {
    SdlInput input;
    input.SetSurface({100, 200}, {100, 200});
    const auto events = Feed(
        input, {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID),  // synthetic
                Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),                        // second touch
                Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
                Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
                MouseButton(SDL_MOUSEBUTTONUP, 50, 100, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(events[0].position, glm::vec2(50, 150));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::PointerMove);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::PointerUp);
    EXPECT_EQ(events[2].position, glm::vec2(50, 100));
}

TEST(SdlInputTest, KeysByLowerCaseNameWithoutRepeats) {
    SdlInput input;
    const auto events = Feed(input, {Key(SDL_KEYDOWN, SDLK_c), Key(SDL_KEYDOWN, SDLK_c, 1),
                                     Key(SDL_KEYUP, SDLK_c), Key(SDL_KEYDOWN, SDLK_SPACE)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "c");
    EXPECT_EQ(events[1].kind, InputEvent::Kind::KeyUp);
    EXPECT_EQ(events[2].name, "space");
}

}  // namespace
}  // namespace engine

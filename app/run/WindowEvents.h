#pragma once
// What the window's own events mean to the run: quitting, pausing, resizing. Input events go
// to the SDL input source instead.

#include <optional>

union SDL_Event;

struct WindowSignal {
    bool quit = false;
    bool resized = false;
    std::optional<bool> pause;  // true: focus lost, minimised or sent to the background
};

WindowSignal ReadWindowEvent(const SDL_Event& event);

// Turns pause signals into notifications: only a change of state is reported.
class PauseLatch {
public:
    // The new state when it changed, else nullopt.
    std::optional<bool> Apply(std::optional<bool> signal);
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
};

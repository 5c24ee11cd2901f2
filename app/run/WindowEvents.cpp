/*
 * Turns SDL events into run signals in two stages: ReadWindowEvent maps each event by itself,
 * keeping no state, and PauseLatch then drops the repeats, since one minimise can bring several
 * pause events.
 */
#include "app/run/WindowEvents.h"

#include <SDL2/SDL.h>

WindowSignal ReadWindowEvent(const SDL_Event& e) {
    WindowSignal signal;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            signal.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            signal.pause = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            // False asks to resume, unlike an unset pause, which leaves the state as it is.
            signal.pause = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    signal.quit = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    signal.pause = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    signal.pause = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    signal.resized = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return signal;
}

std::optional<bool> PauseLatch::Apply(std::optional<bool> signal) {
    // Focus lost and then minimised gives true twice: the first call returns true, the second
    // nullopt. A false before any pause also gives nullopt, since the latch starts unpaused.
    if (!signal || *signal == paused_) {
        return std::nullopt;
    }
    paused_ = *signal;
    return paused_;
}

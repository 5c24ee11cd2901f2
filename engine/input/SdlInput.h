#pragma once
// SdlInput: the platform input source. The window's event loop hands it every SDL event
// (Handle); Poll gives the ones that matter to the game, in order, since the last frame.
//
//   auto& sdl = static_cast<engine::SdlInput&>(input.AddSource(std::make_unique<SdlInput>()));
//   sdl.SetSurface(window.windowSize(), window.drawableSize());   // again on every resize
//   while (SDL_PollEvent(&e)) sdl.Handle(e);
//
// The finger is mouse button 0 or the first touch; a touch's synthetic mouse events are
// ignored, so it never counts twice. Positions are drawable pixels, origin bottom left.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

class SdlInput : public InputSource {
public:
    // Window size in points and drawable size in pixels (larger on HiDPI screens).
    void SetSurface(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    void Handle(const SDL_Event& event);
    void Poll(std::vector<InputEvent>& events) override;

private:
    glm::vec2 FromWindow(int x, int y) const;
    glm::vec2 FromTouch(float x, float y) const;

    std::vector<InputEvent> pending_;
    glm::vec2 window_{1.0f};
    glm::vec2 drawable_{1.0f};
    std::optional<std::int64_t> finger_;  // the touch that is the finger
    bool mouseDown_ = false;
};

}  // namespace engine

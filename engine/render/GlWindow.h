#pragma once
// GlWindow: an SDL window with an OpenGL ES 3.0 context made current on it. Headless runs make
// a hidden one under SDL's offscreen video driver; its pixels are the same as a window's.
//
//   std::string error;
//   auto window = engine::GlWindow::Create({.title = "Frostfinger", .size = {540, 960}}, error);
//   window->drawableSize();   // the viewport, in pixels (HiDPI: larger than the window)
//   window->Swap();
//
// Without a display, and with no video driver asked for, Create fails rather than fall back to a
// driver that shows nothing.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

struct GlWindowOptions {
    std::string title = "Frostfinger";
    glm::ivec2 size{540, 960};  // window points
    bool visible = true;        // false: hidden (headless)
    bool resizable = true;
    bool vsync = true;  // adaptive where the driver offers it, else on
    // SDL's offscreen video driver (no display needed) unless SDL_VIDEODRIVER names another.
    bool offscreen = false;
};

class GlWindow {
public:
    // Initialises SDL's video subsystem as needed; nullptr with the reason in error.
    static std::unique_ptr<GlWindow> Create(const GlWindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    void Swap();
    SDL_Window* sdlWindow() const { return window_; }
    std::uint32_t windowId() const;

private:
    GlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
};

}  // namespace engine

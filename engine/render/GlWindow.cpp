#include "engine/render/GlWindow.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <string_view>

namespace engine {

namespace {

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// With no display SDL falls back to a driver that shows nothing; only asked for is that a window.
bool DisplayMissing(const GlWindowOptions& options) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the environment's too
    if (options.offscreen || (asked != nullptr && *asked != '\0')) {
        return false;
    }
    const char* chosen = SDL_GetCurrentVideoDriver();
    const std::string_view driver = chosen != nullptr ? chosen : "";
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Create(const GlWindowOptions& options, std::string& error) {
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // the environment still wins
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    if (DisplayMissing(options)) {
        error = std::string("no display to show it on (SDL found none and fell back to its ") +
                SDL_GetCurrentVideoDriver() + " driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    std::unique_ptr<GlWindow> made(new GlWindow());
    made->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (!made->window_) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    made->context_ = SDL_GL_CreateContext(made->window_);
    if (!made->context_) {
        error = std::string("OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    return made;
}

GlWindow::~GlWindow() {
    if (context_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::windowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

std::uint32_t GlWindow::windowId() const {
    return SDL_GetWindowID(window_);
}

}  // namespace engine

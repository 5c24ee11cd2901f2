#include "engine/input/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include <glm/common.hpp>

namespace engine {

namespace {

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

void SdlInput::SetSurface(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    window_ = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    drawable_ = glm::max(glm::vec2(drawableSize), glm::vec2(1.0f));
}

glm::vec2 SdlInput::FromWindow(int x, int y) const {
    const glm::vec2 scale = drawable_ / window_;
    return {static_cast<float>(x) * scale.x, drawable_.y - static_cast<float>(y) * scale.y};
}

glm::vec2 SdlInput::FromTouch(float x, float y) const {
    return {x * drawable_.x, (1.0f - y) * drawable_.y};
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                !finger_) {
                mouseDown_ = true;
                pending_.push_back(InputEvent::Down(FromWindow(e.button.x, e.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                mouseDown_) {
                mouseDown_ = false;
                pending_.push_back(InputEvent::Up(FromWindow(e.button.x, e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && !finger_) {
                pending_.push_back(InputEvent::Move(FromWindow(e.motion.x, e.motion.y)));
            }
            break;
        case SDL_FINGERDOWN:
            if (!finger_ && !mouseDown_) {
                finger_ = e.tfinger.fingerId;
                pending_.push_back(InputEvent::Down(FromTouch(e.tfinger.x, e.tfinger.y)));
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_ == e.tfinger.fingerId) {
                pending_.push_back(InputEvent::Move(FromTouch(e.tfinger.x, e.tfinger.y)));
            }
            break;
        case SDL_FINGERUP:
            if (finger_ == e.tfinger.fingerId) {
                finger_.reset();
                pending_.push_back(InputEvent::Up(FromTouch(e.tfinger.x, e.tfinger.y)));
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) {
                pending_.push_back(InputEvent::KeyDown(KeyName(e.key.keysym.sym)));
            }
            break;
        case SDL_KEYUP:
            pending_.push_back(InputEvent::KeyUp(KeyName(e.key.keysym.sym)));
            break;
        default:
            break;
    }
}

void SdlInput::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace engine

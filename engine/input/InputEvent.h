#pragma once
// One platform event as a source reports it. Positions are screen pixels, origin bottom left.

#include <string>
#include <utility>

#include <glm/vec2.hpp>

namespace engine {

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,  // at `position` when hasPosition, else where the pointer last was
        KeyDown,
        KeyUp,
        Tap,     // press and release at the centre of the UI object called `name`
        DownOn,  // press at the centre of the UI object called `name`, held until an up
    };

    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};
    bool hasPosition = true;
    std::string name;  // key name ("c", "space", "escape") or UI object name

    static InputEvent Down(glm::vec2 p) { return {Kind::PointerDown, p, true, {}}; }
    static InputEvent Move(glm::vec2 p) { return {Kind::PointerMove, p, true, {}}; }
    static InputEvent Up() { return {Kind::PointerUp, {}, false, {}}; }
    static InputEvent Up(glm::vec2 p) { return {Kind::PointerUp, p, true, {}}; }
    static InputEvent KeyDown(std::string key) {
        return {Kind::KeyDown, {}, false, std::move(key)};
    }
    static InputEvent KeyUp(std::string key) { return {Kind::KeyUp, {}, false, std::move(key)}; }
    static InputEvent Tap(std::string object) { return {Kind::Tap, {}, false, std::move(object)}; }
    static InputEvent DownOn(std::string object) {
        return {Kind::DownOn, {}, false, std::move(object)};
    }
};

}  // namespace engine

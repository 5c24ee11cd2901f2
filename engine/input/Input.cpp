#include "engine/input/Input.h"

#include <cctype>
#include <utility>

#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace engine {

Input::Input(World& world) : WorldSystem(world) {}

InputSource& Input::AddSource(std::unique_ptr<InputSource> source) {
    sources_.push_back(std::move(source));
    return *sources_.back();
}

void Input::ClearSources() {
    sources_.clear();
}

void Input::PollInput() {
    wentDown_ = false;
    wentUp_ = false;
    keysDown_.clear();

    std::vector<InputEvent> events = std::move(waiting_);
    waiting_.clear();
    for (const auto& source : sources_) {
        source->Poll(events);
    }

    std::size_t i = 0;
    for (; i < events.size(); ++i) {
        InputEvent& event = events[i];
        if (event.kind == InputEvent::Kind::DownOn) {
            if (wentDown_ || wentUp_) {
                break;
            }
            const std::optional<glm::vec2> centre = ResolveTap(event.name);
            if (!centre) {
                continue;  // skipped
            }
            event = InputEvent::Down(*centre);  // then applied like any press
        }
        if (event.kind == InputEvent::Kind::Tap) {
            if (wentDown_ || wentUp_) {
                break;
            }
            const std::optional<glm::vec2> centre = ResolveTap(event.name);
            if (!centre) {
                continue;  // skipped
            }
            Apply(InputEvent::Down(*centre));
            // The release takes the tap's place and so waits for the next frame.
            event = InputEvent::Up(*centre);
            break;
        }
        if (!Apply(event)) {
            break;
        }
    }
    waiting_.assign(std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(i)),
                    std::make_move_iterator(events.end()));
}

bool Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            if (wentDown_ || wentUp_) {
                return false;
            }
            position_ = event.position;
            if (!held_) {
                held_ = true;
                wentDown_ = true;
            }
            return true;
        case InputEvent::Kind::PointerMove:
            position_ = event.position;
            return true;
        case InputEvent::Kind::PointerUp:
            if (wentDown_ || wentUp_) {
                return false;
            }
            if (event.hasPosition) {
                position_ = event.position;
            }
            if (held_) {
                held_ = false;
                wentUp_ = true;
            }
            return true;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            const std::string key = KeyName(event.name);
            if (keysDown_.contains(key)) {
                return false;
            }
            if (event.kind == InputEvent::Kind::KeyUp) {
                keysHeld_.erase(key);
            } else if (keysHeld_.insert(key).second) {
                keysDown_.insert(key);
            }
            return true;
        }
        case InputEvent::Kind::Tap:
        case InputEvent::Kind::DownOn:
            break;  // resolved by PollInput
    }
    return true;
}

std::optional<glm::vec2> Input::ResolveTap(const std::string& name) {
    if (!tapResolver_) {
        if (!std::exchange(warnedNoResolver_, true)) {
            Log::Error("input: " + name + " skipped: no UI to find objects in");
        }
        return std::nullopt;
    }
    std::optional<glm::vec2> centre = tapResolver_(name);
    if (!centre && warnedTaps_.insert(name).second) {
        Log::Error("input: " + name + " skipped: no UI object of that name");
    }
    return centre;
}

std::string Input::KeyName(std::string_view key) {
    std::string name(key);
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

bool Input::keyWentDown(std::string_view key) const {
    return keysDown_.contains(KeyName(key));
}

bool Input::keyHeld(std::string_view key) const {
    return keysHeld_.contains(KeyName(key));
}

// --- static accessors --------------------------------------------------------------------------

const Input* Input::Find() {
    World* world = World::CurrentOrNull();
    return world ? world->GetSystem<Input>() : nullptr;
}

bool Input::GetMouseButtonDown(int button) {
    const Input* input = Find();
    return button == 0 && input && input->wentDown_;
}

bool Input::GetMouseButtonUp(int button) {
    const Input* input = Find();
    return button == 0 && input && input->wentUp_;
}

bool Input::GetMouseButton(int button) {
    const Input* input = Find();
    return button == 0 && input && input->held_;
}

glm::vec3 Input::mousePosition() {
    const Input* input = Find();
    return input ? glm::vec3(input->position_, 0.0f) : glm::vec3(0.0f);
}

bool Input::GetKeyDown(std::string_view key) {
    const Input* input = Find();
    return input && input->keyWentDown(key);
}

bool Input::GetKey(std::string_view key) {
    const Input* input = Find();
    return input && input->keyHeld(key);
}

int Input::touchCount() {
    const Input* input = Find();
    return input && input->held_ ? 1 : 0;
}

}  // namespace engine

#pragma once
// The primary pointer and the keyboard, as seen by one frame.
//
// PollInput (step 1 of the frame) gathers the events of every source and applies them in
// order. Each press and release is seen in a frame of its own: a release, or a second press,
// that arrives in the frame of a press waits for the next frame together with every event
// after it, so no press is ever lost and GetMouseButton is true in the frame of each press.
// Keys follow the same rule.
//
// Game code reads the current world's input through the static accessors.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/WorldSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace engine {

class Input : public WorldSystem {
public:
    explicit Input(World& world);

    // Centre, in screen pixels, of the UI object with this name; nullopt when there is none.
    // Installed by the UI; `tap NAME` and `down NAME` events go through it.
    using TapResolver = std::function<std::optional<glm::vec2>(std::string_view name)>;

    InputSource& AddSource(std::unique_ptr<InputSource> source);
    void ClearSources();
    void SetTapResolver(TapResolver resolver) { tapResolver_ = std::move(resolver); }
    // Queues an event for the next PollInput, after the ones already waiting.
    void Push(InputEvent event) { waiting_.push_back(std::move(event)); }

    void PollInput() override;

    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    bool pointerHeld() const { return held_; }
    glm::vec2 pointerPosition() const { return position_; }
    bool keyWentDown(std::string_view key) const;
    bool keyHeld(std::string_view key) const;

    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

    // Static accessors on World::Current(); false / zero without a world or an Input.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static glm::vec3 mousePosition();  // z is 0
    static bool GetKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);
    static int touchCount();  // 1 while the finger is down

private:
    // False when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);
    std::optional<glm::vec2> ResolveTap(const std::string& name);
    static std::string KeyName(std::string_view key);  // names compare without case
    static const Input* Find();

    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<InputEvent> waiting_;
    TapResolver tapResolver_;
    bool warnedNoResolver_ = false;
    std::set<std::string, std::less<>> warnedTaps_;

    bool wentDown_ = false;
    bool wentUp_ = false;
    bool held_ = false;
    glm::vec2 position_{0.0f};
    std::set<std::string, std::less<>> keysDown_;
    std::set<std::string, std::less<>> keysHeld_;

    glm::ivec2 screenSize_{1080, 1920};  // Screen::kDefault*
};

}  // namespace engine

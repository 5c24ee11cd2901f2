#include "app/bot/SoakInput.h"

#include <array>

#include "core/FinishPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

namespace {

// What a finger does in a frame, as chances.
constexpr double kPress = 0.04;
constexpr double kRelease = 0.03;
constexpr double kDrag = 0.3;
constexpr double kTap = 0.01;
constexpr double kKey = 0.004;
constexpr double kTakeResult = 0.03;  // Next or Retry, while offered
constexpr std::array<const char*, 4> kKeys = {"c", "f", "space", "escape"};

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

SoakInput::SoakInput(engine::World& world, std::uint64_t seed) : world_(world), random_(seed) {}

bool SoakInput::Chance(double p) {
    return std::generate_canonical<double, 53>(random_) < p;
}

glm::vec2 SoakInput::AnyPoint() {
    const engine::Input* input = world_.GetSystem<engine::Input>();
    const glm::vec2 screen = input ? glm::vec2(input->screenSize()) : glm::vec2(1080, 1920);
    return {std::generate_canonical<double, 53>(random_) * screen.x,
            std::generate_canonical<double, 53>(random_) * screen.y};
}

void SoakInput::Poll(std::vector<engine::InputEvent>& events) {
    if (stopped_) {
        if (down_) {
            events.push_back(engine::InputEvent::Up());
            down_ = false;
        }
        return;
    }
    ++counts_.frames;
    if (OfferedResult(events)) {
        return;
    }
    if (down_) {
        if (Chance(kRelease)) {
            events.push_back(engine::InputEvent::Up());
            down_ = false;
        } else if (Chance(kDrag)) {
            const glm::vec2 to = AnyPoint();
            at_ += (to - at_) * 0.1f;  // a short step towards anywhere
            events.push_back(engine::InputEvent::Move(at_));
            ++counts_.drags;
        }
        return;
    }
    if (Chance(kPress)) {
        at_ = AnyPoint();
        events.push_back(engine::InputEvent::Down(at_));
        down_ = true;
        ++counts_.presses;
    } else if (Chance(kTap)) {
        TapSomething(events);
    } else if (Chance(kKey)) {
        const auto key = kKeys[random_() % kKeys.size()];
        events.push_back(engine::InputEvent::KeyDown(key));
        events.push_back(engine::InputEvent::KeyUp(key));
        ++counts_.keys;
    }
}

// A tap on any UI object on screen that takes taps.
void SoakInput::TapSomething(std::vector<engine::InputEvent>& events) {
    std::vector<const engine::GameObject*> shown;
    for (const engine::Selectable* selectable : world_.FindObjectsOfType<engine::Selectable>()) {
        if (selectable->gameObject().activeInHierarchy()) {
            shown.push_back(&selectable->gameObject());
        }
    }
    if (shown.empty()) {
        return;
    }
    events.push_back(engine::InputEvent::Tap(shown[random_() % shown.size()]->name()));
    ++counts_.taps;
}

// While the finish panel shows a result, now and then Next (after a win) or Retry.
bool SoakInput::OfferedResult(std::vector<engine::InputEvent>& events) {
    const FinishPanel* panel = world_.FindObjectOfType<FinishPanel>();
    const bool won = panel && Shown(panel->WinPanel);
    const bool shown = won || (panel && Shown(panel->LosePanel));
    if (shown && !resultShown_) {
        ++counts_.results;
        resultTaken_ = false;
    }
    resultShown_ = shown;
    if (!shown || resultTaken_ || down_ || !Chance(kTakeResult)) {
        return false;
    }
    resultTaken_ = true;  // the panel takes a frame to go; one button a result
    events.push_back(engine::InputEvent::Tap(won ? "ButtonNext" : "ButtonRetry"));
    ++(won ? counts_.next : counts_.retry);
    return true;
}

void SoakInput::Report(std::ostream& out, long runFrames) const {
    out << "soak: " << runFrames << " frames (" << counts_.frames
        << " of random input): " << counts_.presses << " presses, " << counts_.drags
        << " drag steps, " << counts_.taps << " taps on UI objects, " << counts_.keys
        << " debug keys, " << counts_.results << " results shown, " << counts_.next << " Next, "
        << counts_.retry << " Retry\n";
}

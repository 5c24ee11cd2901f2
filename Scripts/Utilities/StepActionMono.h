#pragma once
// A polling loop on its own component: once armed, it tests a condition every `interval`
// seconds (every frame for 0), runs the playing callback while it holds and the complete
// callback once when it first fails, then stays inert. The first test comes after the first
// wait, never inside SetEvent. The loop ends without completing when the object is destroyed or
// deactivated.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilder.h"

class StepActionMono : public engine::Component {
public:
    static constexpr const char* kTypeName = "StepActionMono";
    static void Reflect(engine::TypeBuilder<StepActionMono>& type);

    std::string name;  // a label for the scene; the code does not read it
    bool isTriggered = false;
    std::function<void()> startAction;
    std::function<void()> playingAction;
    std::function<bool()> condition;  // must be set
    std::function<void()> completeAction;

    void SetEvent(std::function<void()> _startAction, std::function<void()> _playingAction,
                  std::function<bool()> _condition, std::function<void()> _completeAction,
                  float _interval);
    void Start() override;

private:
    engine::Co StartIe(float interval);
};

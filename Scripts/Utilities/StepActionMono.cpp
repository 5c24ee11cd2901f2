#include "Scripts/Utilities/StepActionMono.h"

#include "engine/data/FieldCodecs.h"

void StepActionMono::Reflect(engine::TypeBuilder<StepActionMono>& type) {
    type.Field("name", &StepActionMono::name);
}

void StepActionMono::SetEvent(std::function<void()> _startAction,
                              std::function<void()> _playingAction,
                              std::function<bool()> _condition,
                              std::function<void()> _completeAction, float _interval) {
    startAction = std::move(_startAction);
    playingAction = std::move(_playingAction);
    condition = std::move(_condition);
    completeAction = std::move(_completeAction);
    StartCoroutine(StartIe(_interval));
}

void StepActionMono::Start() {
    if (startAction) {
        startAction();
    }
}

engine::Co StepActionMono::StartIe(float interval) {
    while (!isTriggered) {
        co_await engine::WaitForSeconds{interval};  // 0: the next frame
        if (condition()) {
            if (playingAction) {
                playingAction();
            }
        } else {
            if (completeAction) {
                completeAction();
            }
            isTriggered = true;
        }
    }
}

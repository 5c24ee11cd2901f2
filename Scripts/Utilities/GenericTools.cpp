#include "Scripts/Utilities/GenericTools.h"

#include "Scripts/Utilities/StepActionMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/motion/Tween.h"

StepActionMono& GenericTools::FullStep(engine::GameObject& gameObject, std::function<void()> start,
                                       std::function<void()> playing,
                                       std::function<bool()> condition,
                                       std::function<void()> complete, float interval) {
    auto& step = gameObject.AddComponent<StepActionMono>();
    step.SetEvent(std::move(start), std::move(playing), std::move(condition), std::move(complete),
                  interval);
    return step;
}

StepActionMono& GenericTools::StartWaitComplete(engine::GameObject& gameObject,
                                                std::function<void()> start, float waitDuration,
                                                std::function<void()> complete) {
    auto elapsed = std::make_shared<float>(0.0f);
    return FullStep(
        gameObject, std::move(start), [elapsed] { *elapsed += engine::Time::deltaTime(); },
        [elapsed, waitDuration] { return *elapsed < waitDuration; }, std::move(complete), 0.0f);
}

StepActionMono& GenericTools::WaitComplete(engine::GameObject& gameObject, float waitDuration,
                                           std::function<void()> complete) {
    return StartWaitComplete(
        gameObject, [] {}, waitDuration, std::move(complete));
}

void GenericTools::Delay(std::function<void()> onComplete, float duration) {
    auto value = std::make_shared<float>(0.0f);
    engine::Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, duration)
        .OnStart([value] { *value = 0.0f; })
        .OnComplete(std::move(onComplete));
}

std::shared_ptr<const engine::Material> GenericTools::ColorfulMat() {
    return engine::Resources::Load<engine::Material>("Colorful");
}

std::shared_ptr<const engine::Material> GenericTools::GrayScaleMat() {
    return engine::Resources::Load<engine::Material>("GrayScale");
}

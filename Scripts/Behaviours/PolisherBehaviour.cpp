#include "Scripts/Behaviours/PolisherBehaviour.h"

#include <glm/geometric.hpp>

#include "core/InputController.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Tween.h"

namespace {
constexpr float kTravelSpeed = 2.0f;  // world units per second
constexpr float kArrived = 0.01f;
constexpr float kStroke = 0.1f;  // each way along the tool's forward axis
constexpr float kStrokeSeconds = 0.1f;

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length <= maxStep || length == 0.0f ? to : from + d * (maxStep / length);
}
}  // namespace

void PolisherBehaviour::Reflect(engine::TypeBuilder<PolisherBehaviour>& type) {
    type.Field("_areaOneTransform", &PolisherBehaviour::_areaOneTransform)
        .Required()
        .Field("_areaTwoTransform", &PolisherBehaviour::_areaTwoTransform)
        .Required()
        .Field("_areaThreeTransform", &PolisherBehaviour::_areaThreeTransform)
        .Required()
        .Field("_areaFourTransform", &PolisherBehaviour::_areaFourTransform)
        .Required()
        .Field("_areaOneEffectTransform", &PolisherBehaviour::_areaOneEffectTransform)
        .Required()
        .Field("_areaTwoEffectTransform", &PolisherBehaviour::_areaTwoEffectTransform)
        .Required()
        .Field("_areaThreeEffectTransform", &PolisherBehaviour::_areaThreeEffectTransform)
        .Required()
        .Field("_areaFourEffectTransform", &PolisherBehaviour::_areaFourEffectTransform)
        .Required()
        .Field("_polishEffect", &PolisherBehaviour::_polishEffect)
        .Required();
}

void PolisherBehaviour::Start() {
    InputController::OnPressCancelled.Subscribe(this, &PolisherBehaviour::PressCanceled);
}

void PolisherBehaviour::OnDestroy() {
    InputController::OnPressCancelled.Unsubscribe(this, &PolisherBehaviour::PressCanceled);
}

void PolisherBehaviour::Polish(int areaNumber) {
    const engine::Ref<engine::Transform>* areas[] = {&_areaOneTransform, &_areaTwoTransform,
                                                     &_areaThreeTransform, &_areaFourTransform};
    const engine::Ref<engine::Transform>* effects[] = {
        &_areaOneEffectTransform, &_areaTwoEffectTransform, &_areaThreeEffectTransform,
        &_areaFourEffectTransform};
    if (areaNumber < 0 || areaNumber > 3) {
        return;
    }
    const auto index = static_cast<std::size_t>(areaNumber);
    engine::GameObject* effect = _polishEffect.get();
    if (const engine::Transform* at = effects[index]->get(); effect && at) {
        effect->transform().position(at->position());
    }
    _currentPolishTransform = *areas[index];
}

void PolisherBehaviour::Update() {
    const engine::Transform* target = _currentPolishTransform.get();
    if (!target) {
        if (engine::GameObject* effect = _polishEffect.get()) {
            effect->SetActive(false);
        }
        return;
    }
    if (_isAnimating) {
        return;
    }
    _sequence.Pause();
    _sequence.Kill();
    engine::Transform& tool = transform();
    tool.position(
        MoveTowards(tool.position(), target->position(), kTravelSpeed * engine::Time::deltaTime()));
    tool.rotation(target->rotation());
    if (glm::length(target->position() - tool.position()) < kArrived) {
        Scrub();
    } else {
        _isPolishing = false;
        _isAnimating = false;
    }
}

void PolisherBehaviour::Scrub() {
    _sequence.Kill();
    engine::Transform& tool = transform();
    const glm::vec3 p = tool.position();
    const glm::vec3 f = glm::normalize(tool.forward());
    _sequence = engine::Tween::Sequence()
                    .Append(engine::Tween::Move(tool, p + kStroke * f, kStrokeSeconds))
                    .Append(engine::Tween::Move(tool, p - kStroke * f, kStrokeSeconds))
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart);
    if (engine::GameObject* effect = _polishEffect.get()) {
        effect->SetActive(true);
    }
    _isPolishing = true;
    _isAnimating = true;
}

void PolisherBehaviour::PressCanceled() {
    _currentPolishTransform.reset();
    _isPolishing = false;
    _isAnimating = false;
    _sequence.Kill();
}

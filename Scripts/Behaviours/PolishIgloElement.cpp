#include "Scripts/Behaviours/PolishIgloElement.h"

#include "engine/data/FieldCodecs.h"

namespace {
constexpr glm::vec4 kNeedsPolish{1.0f, 0.0f, 0.0f, 0.7f};
constexpr glm::vec4 kPolished{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

void PolishIgloElement::Reflect(engine::TypeBuilder<PolishIgloElement>& type) {
    type.Base<engine::Selectable>()
        .Field("_igloStoneSides", &PolishIgloElement::_igloStoneSides)
        .Field("_elementImage", &PolishIgloElement::_elementImage)
        .Field("_indicatorImages", &PolishIgloElement::_indicatorImages);
}

void PolishIgloElement::ToggleElement(bool toggle) {
    _isActive = toggle;
    for (const engine::Ref<engine::Image>& indicator : _indicatorImages) {
        if (engine::Image* image = indicator.get()) {
            image->color = toggle ? kNeedsPolish : kPolished;
        }
    }
}

void PolishIgloElement::OnPointerDown(const engine::PointerEventData* eventData) {
    engine::Selectable::OnPointerDown(eventData);
    _isClicking = true;
}

void PolishIgloElement::OnPointerUp(const engine::PointerEventData* eventData) {
    engine::Selectable::OnPointerUp(eventData);
    _isClicking = false;
}

void PolishIgloElement::Update() {
    if (_isActive && _isClicking) {
        OnIgloStoneElementClicked.Raise(*this, _igloStoneSides);
    }
}

void PolishIgloElement::OnDisable() {
    _isClicking = false;
}

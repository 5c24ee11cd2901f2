#include "core/CustomToggle.h"

#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"

void CustomToggle::Reflect(engine::TypeBuilder<::CustomToggle>& type) {
    type.Base<engine::Toggle>();
}

void CustomToggle::Initialize(::UIManager* uiManager, std::function<void()> onSelect, bool active) {
    Begin(uiManager, active);
    mOnSelect.Clear();
    if (onSelect) {
        mOnSelect.Subscribe(std::move(onSelect), this);
    }
}

void CustomToggle::Initialize(::UIManager* uimanager,
                              std::function<void(const engine::PointerEventData&)> onSelectWithData,
                              bool active) {
    Begin(uimanager, active);
    mOnSelectWithData.Clear();
    if (onSelectWithData) {
        mOnSelectWithData.Subscribe(std::move(onSelectWithData), this);
    }
}

void CustomToggle::SetInteraction(bool interaction) {
    interactable = interaction;
}

void CustomToggle::OnPointerClick(const engine::PointerEventData* eventData) {
    if (!IsInteractable()) {
        return;
    }
    if (eventData) {
        engine::Toggle::OnPointerClick(eventData);  // flips, then the value-changed lists
        mOnSelectWithData.Raise(*eventData);
    }
    mOnSelect.Raise();
}

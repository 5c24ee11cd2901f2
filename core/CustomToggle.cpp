#include "core/CustomToggle.h"

#include "core/UIManager.h"
#include "core/UiCache.h"
#include "engine/data/FieldCodecs.h"

void CustomToggle::Reflect(engine::TypeBuilder<::CustomToggle>& type) {
    type.Base<engine::Toggle>();
}

::UIManager* CustomToggle::UIManager() const {
    return uiManager_.get();
}

void CustomToggle::UIManager(::UIManager* value) {
    uiManager_ = value;
}

engine::Text* CustomToggle::Text() const {
    return UiCache::Own(gameObject(), mText);
}

engine::Text* CustomToggle::ChildText() const {
    return UiCache::InChildren(gameObject(), mChildText);
}

engine::Image* CustomToggle::Image() const {
    return UiCache::Own(gameObject(), mImage);
}

engine::Image* CustomToggle::ChildImage() const {
    return UiCache::InChildren(gameObject(), mChildImage);
}

void CustomToggle::Initialize(::UIManager* uiManager, std::function<void()> onSelect, bool active) {
    gameObject().SetActive(active);
    UIManager(uiManager);
    mOnSelect.Clear();
    if (onSelect) {
        mOnSelect.Subscribe(std::move(onSelect), this);
    }
}

void CustomToggle::Initialize(::UIManager* uimanager,
                              std::function<void(const engine::PointerEventData&)> onSelectWithData,
                              bool active) {
    gameObject().SetActive(active);
    UIManager(uimanager);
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

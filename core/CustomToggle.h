#pragma once
// The game's toggle: a click flips it (when interactable) and then calls one code callback
// given at initialisation, which therefore sees the new state.

#include <functional>

#include "core/GameWidget.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class UIManager;

class CustomToggle : public engine::Toggle, public GameWidget<CustomToggle> {
public:
    static constexpr const char* kTypeName = "CustomToggle";
    static void Reflect(engine::TypeBuilder<::CustomToggle>& type);

    engine::Event<> mOnSelect;
    engine::Event<const engine::PointerEventData&> mOnSelectWithData;

    // Each replaces its callback list by the one callback (which ends with this toggle).
    virtual void Initialize(::UIManager* uiManager, std::function<void()> onSelect, bool active);
    virtual void Initialize(::UIManager* uimanager,
                            std::function<void(const engine::PointerEventData&)> onSelectWithData,
                            bool active);
    virtual void SetInteraction(bool interaction);

    void OnPointerClick(const engine::PointerEventData* eventData) override;
};

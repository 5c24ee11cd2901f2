#pragma once
// The game's button: shrinks and drops 10 units while pressed, springs back to its size (a
// little past it and settling) over kSpringSeconds when released, and forwards a click to one
// code callback given at initialisation, after the scene-bound click list. A disabled button
// ignores down, up and click altogether.

#include <functional>

#include <glm/vec3.hpp>

#include "core/GameWidget.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/motion/TweenHandle.h"
#include "engine/ui/Button.h"

class UIManager;

class CustomButton : public engine::Button, public GameWidget<CustomButton> {
public:
    static constexpr const char* kTypeName = "CustomButton";
    static constexpr float kSpringSeconds = 0.2f;
    static void Reflect(engine::TypeBuilder<::CustomButton>& type);

    bool DontPlayAnimation = false;

    engine::Event<> mOnClick;
    engine::Event<const engine::PointerEventData&> mOnClickWithData;
    engine::Event<const engine::PointerEventData&> mOnPointerDown;
    engine::Event<const engine::PointerEventData&> mOnPointerUp;

    glm::vec3 initialScale{1.0f};
    glm::vec3 initialPos{0.0f};

    // Replaces the whole mOnClick list by onClick (which ends with this button).
    virtual void Initialize(::UIManager* uiManager, std::function<void()> onClick, bool active);
    virtual void SetEnabled(bool _isEnabled);

    bool IsInteractable() const override { return isEnabled; }
    void OnPointerDown(const engine::PointerEventData* eventData) override;
    void OnPointerUp(const engine::PointerEventData* eventData) override;
    void OnPointerClick(const engine::PointerEventData* eventData) override;

    glm::vec3 startScale() const { return mStartScale; }

protected:
    bool isEnabled = true;

private:
    bool Animates() const { return !DontPlayAnimation && UIManager() != nullptr; }

    glm::vec3 mStartScale{1.0f};
    engine::TweenHandle _spring;
};

#pragma once
// The game's button: shrinks and drops 10 units while pressed, and forwards a click to one
// code callback given at initialisation, after the scene-bound click list. A disabled button
// ignores down, up and click altogether.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIManager;

class CustomButton : public engine::Button {
public:
    static constexpr const char* kTypeName = "CustomButton";
    static void Reflect(engine::TypeBuilder<::CustomButton>& type);

    // The text / image on the button's own object, or anywhere below it.
    engine::Text* Text() const;
    engine::Text* ChildText() const;
    engine::Image* Image() const;
    engine::Image* ChildImage() const;

    bool DontPlayAnimation = false;

    ::UIManager* UIManager() const;
    void UIManager(::UIManager* value);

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

    mutable engine::Ref<engine::Text> mText;
    mutable engine::Ref<engine::Text> mChildText;
    mutable engine::Ref<engine::Image> mImage;
    mutable engine::Ref<engine::Image> mChildImage;
    engine::Ref<::UIManager> uiManager_;
    glm::vec3 mStartScale{1.0f};
};

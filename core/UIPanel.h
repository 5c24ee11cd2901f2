#pragma once
// A panel of the game scene, owned by the UIManager. Shown and hidden through the canvas group
// on its own object; hiding keeps the object active, so the panel keeps running. A panel that
// was hidden swells in from kSwellFrom of its size over kSwellSeconds when shown, and a panel
// hidden is drawn leaving for a moment (engine::UiExits) while it already lets touches through.

#include <glm/vec3.hpp>

#include "core/CustomBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/motion/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"

class UIManager;

class UIPanel : public CustomBehaviour {
public:
    static void Reflect(engine::TypeBuilder<UIPanel>&) {}
    static constexpr float kSwellFrom = 0.92f;
    static constexpr float kSwellSeconds = 0.22f;

    // Every panel's showing and hiding, panels made while a scene loads included.
    static inline engine::StaticEvent<const UIPanel&> OnPanelShown;
    static inline engine::StaticEvent<const UIPanel&> OnPanelHidden;

    ::UIManager* UIManager() const;
    void UIManager(::UIManager* value);

    using CustomBehaviour::Initialize;
    // Takes the UI manager's game manager as the panel's own.
    virtual void Initialize(::UIManager* uiManager);
    virtual void ShowPanel();
    virtual void HidePanel();

private:
    void SwellIn();

    engine::Ref<::UIManager> _uiManager;
    engine::TweenHandle _swell;
    glm::vec3 _restScale{1.0f};
};

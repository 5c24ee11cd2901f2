#pragma once
// Turns the one finger into four game-wide static events. While IsInputDeactivated is true the
// controller reads nothing, changes nothing and raises nothing.

#include <glm/vec2.hpp>

#include "core/CustomBehaviour.h"
#include "engine/core/Event.h"

class InputController : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "InputController";

    static inline engine::StaticEvent<> OnPressPerformed;
    static inline engine::StaticEvent<> OnPressCancelled;
    static inline engine::StaticEvent<glm::vec2> OnDragVector;    // movement × 0.02
    static inline engine::StaticEvent<glm::vec2> OnDragPosition;  // pixels

    static bool IsInputDeactivated();
    static void IsInputDeactivated(bool value);

    using CustomBehaviour::Initialize;
    void Update() override;

private:
    glm::vec2 _firstPosition{0.0f};
    glm::vec2 _lastPosition{0.0f};
    glm::vec2 _dragVector{0.0f};
    bool _isDragging = false;
    bool _isPressOnUi = false;  // from a press on the UI to its release, the game hears nothing
};

#pragma once
// The ring on the water over the fishing spot: pure green while a press would catch the fish,
// pure red otherwise. Green also reads without colour: the ring thickens (blend shape 0 of its
// mesh) and its glow pulses; red is thin and still.

#include <optional>

#include "Scripts/Behaviours/GestureCue.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

class FishingCircleBehaviour : public engine::Component, public GestureCue {
public:
    static void Reflect(engine::TypeBuilder<FishingCircleBehaviour>& type);

    // Written by the game every frame.
    bool IsGreen = false;

    // Raised when the ring shows the other colour, with the new one (true: green).
    engine::Event<bool> OnIsGreenChanged;

    bool isShownGreen() const { return _isShownGreen; }
    bool IsGestureWanted() const override { return IsGreen; }  // what a press is judged by

    // After the game's Update, so the ring shows this frame's state.
    void LateUpdate() override;

private:
    void Show(bool green);
    void Pop();

    engine::Ref<engine::SkinnedMeshRenderer> _meshRenderer;
    float _glowPulsesPerSecond = 2.0f;
    float _glowStrength = 0.5f;
    bool _isShownGreen = false;           // the ring's material starts red
    std::optional<glm::vec3> _baseScale;  // as the scene set it
    float _greenTime = 0.0f;
};

#pragma once
// CanvasGroup: alpha, interactivity and hit testing of a whole subtree. Nested groups combine
// down the hierarchy: effective alpha multiplies, interactable and blocksRaycasts are and-ed.
// A disabled group counts as absent. See the Effective* helpers.

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class GameObject;

class CanvasGroup : public Component {
public:
    static void Reflect(TypeBuilder<CanvasGroup>& type);

    float alpha() const { return alpha_; }
    void alpha(float value);  // clamped to 0..1

    bool interactable = true;
    bool blocksRaycasts = true;

    // The combined values of every enabled group on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine

#pragma once
// Tween: the factories game code starts tweens with. Each adds a tween to the current world's
// Tweens system and returns its handle; the tween plays from this frame (see Tweens.h), with
// the OutQuad ease unless SetEase says otherwise, and reads its start value when it starts.
//
//   Tween::Move(transform(), target, 0.5f).SetEase(Ease::OutQuad).OnComplete([this] { Done(); });
//   Tween::To([&] { return count; }, [&](int v) { count = v; Show(v); }, count + 5, 1.25f);
//   Tween::Scale(icon.transform(), 2.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
//   Tween::Fade(label, 0.0f, 1.0f);             // label: any component with alpha()/alpha(float)
//   Tween::Kill(label);                         // every tween whose target is label
//
// Transform tweens belong to their transform (they end with it); To() tweens belong to nothing
// unless SetTarget() names an owner.

#include <concepts>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/SequenceHandle.h"
#include "engine/motion/TweenHandle.h"
#include "engine/motion/ValueTween.h"

namespace engine {

class Transform;
class Tweens;

// A component with a float alpha property (UI images and texts, canvas groups).
template <class T>
concept AlphaComponent = std::derived_from<T, Component> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.alpha(a);
};

class Tween {
public:
    // A value read through getter and written through setter; T is float, int, vec2, vec3 or
    // vec4 (colours), deduced from `end`. An int tween writes every whole step it passes.
    template <class Getter, class Setter, TweenValue T>
    static TweenHandle To(Getter getter, Setter setter, T end, float duration) {
        return Add(std::make_unique<ValueTween<T>>(std::function<T()>(std::move(getter)),
                                                   std::function<void(T)>(std::move(setter)), end,
                                                   duration));
    }

    // Positions: world, local, and one axis of either (the other axes stay free for others).
    static TweenHandle Move(Transform& t, const glm::vec3& end, float duration);
    static TweenHandle LocalMove(Transform& t, const glm::vec3& end, float duration);
    static TweenHandle MoveX(Transform& t, float end, float duration);
    static TweenHandle MoveY(Transform& t, float end, float duration);
    static TweenHandle MoveZ(Transform& t, float end, float duration);
    static TweenHandle LocalMoveX(Transform& t, float end, float duration);
    static TweenHandle LocalMoveY(Transform& t, float end, float duration);
    static TweenHandle LocalMoveZ(Transform& t, float end, float duration);

    // Rotations to Euler angles (degrees), the shortest way round.
    static TweenHandle Rotate(Transform& t, const glm::vec3& eulerDegrees, float duration);
    static TweenHandle LocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration);

    // Local scale.
    static TweenHandle Scale(Transform& t, const glm::vec3& end, float duration);
    static TweenHandle Scale(Transform& t, float end, float duration);

    // Alpha of a component, through its own alpha()/alpha(float), or through any accessors.
    template <AlphaComponent T>
    static TweenHandle Fade(T& target, float endAlpha, float duration) {
        Ref<T> ref(target);
        return Fade(
            target, [ref] { return ref ? static_cast<float>(ref->alpha()) : 0.0f; },
            [ref](float a) {
                if (T* t = ref.get()) {
                    t->alpha(a);
                }
            },
            endAlpha, duration);
    }
    static TweenHandle Fade(Component& target, std::function<float()> getter,
                            std::function<void(float)> setter, float endAlpha, float duration);
    // A colour (rgba) of a component through its accessors.
    static TweenHandle Color(Component& target, std::function<glm::vec4()> getter,
                             std::function<void(glm::vec4)> setter, const glm::vec4& end,
                             float duration);

    // A tween that changes nothing: a timer for OnComplete, or a pause to build sequences with.
    static TweenHandle Interval(float duration);

    // An empty sequence to fill in this frame (SequenceHandle.h).
    static SequenceHandle Sequence();

    // Kills every running tween whose target is `target`; returns how many.
    static int Kill(const Object& target, bool complete = false);
    static bool IsTweening(const Object& target);

    // The current world's tween system.
    static Tweens& system();

private:
    static TweenHandle Add(std::unique_ptr<TweenCore> tween);
};

}  // namespace engine

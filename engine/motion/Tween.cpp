#include "engine/motion/Tween.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/RotationTween.h"
#include "engine/motion/TweenSequence.h"
#include "engine/motion/Tweens.h"

namespace engine {
namespace {

// Reads and writes one part of a transform through a handle, so a lost transform is never touched.
template <class T, class Get, class Set>
std::unique_ptr<TweenCore> TransformTween(Transform& transform, T end, float duration, Get get,
                                          Set set) {
    Ref<Transform> ref(transform);
    auto tween =
        std::make_unique<ValueTween<T>>([ref, get]() -> T { return ref ? get(*ref) : T{}; },
                                        [ref, set](T v) {
                                            if (Transform* t = ref.get()) {
                                                set(*t, v);
                                            }
                                        },
                                        end, duration);
    tween->SetTarget(transform.id());
    return tween;
}

std::unique_ptr<TweenCore> Axis(Transform& transform, int axis, bool local, float end,
                                float duration) {
    return TransformTween(
        transform, end, duration,
        [axis, local](const Transform& t) {
            return (local ? t.localPosition() : t.position())[axis];
        },
        [axis, local](Transform& t, float v) {
            glm::vec3 p = local ? t.localPosition() : t.position();
            p[axis] = v;
            if (local) {
                t.localPosition(p);
            } else {
                t.position(p);
            }
        });
}

}  // namespace

Tweens& Tween::system() {
    return World::Current().System<Tweens>();
}

TweenHandle Tween::Add(std::unique_ptr<TweenCore> tween) {
    return system().Add(std::move(tween));
}

TweenHandle Tween::Move(Transform& t, const glm::vec3& end, float duration) {
    return Add(TransformTween(
        t, end, duration, [](const Transform& x) { return x.position(); },
        [](Transform& x, glm::vec3 v) { x.position(v); }));
}

TweenHandle Tween::LocalMove(Transform& t, const glm::vec3& end, float duration) {
    return Add(TransformTween(
        t, end, duration, [](const Transform& x) { return x.localPosition(); },
        [](Transform& x, glm::vec3 v) { x.localPosition(v); }));
}

TweenHandle Tween::MoveX(Transform& t, float end, float d) {
    return Add(Axis(t, 0, false, end, d));
}
TweenHandle Tween::MoveY(Transform& t, float end, float d) {
    return Add(Axis(t, 1, false, end, d));
}
TweenHandle Tween::MoveZ(Transform& t, float end, float d) {
    return Add(Axis(t, 2, false, end, d));
}
TweenHandle Tween::LocalMoveX(Transform& t, float end, float d) {
    return Add(Axis(t, 0, true, end, d));
}
TweenHandle Tween::LocalMoveY(Transform& t, float end, float d) {
    return Add(Axis(t, 1, true, end, d));
}
TweenHandle Tween::LocalMoveZ(Transform& t, float end, float d) {
    return Add(Axis(t, 2, true, end, d));
}

TweenHandle Tween::Rotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return Add(std::make_unique<RotationTween>(t, eulerDegrees, duration, false));
}

TweenHandle Tween::LocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return Add(std::make_unique<RotationTween>(t, eulerDegrees, duration, true));
}

TweenHandle Tween::Scale(Transform& t, const glm::vec3& end, float duration) {
    return Add(TransformTween(
        t, end, duration, [](const Transform& x) { return x.localScale(); },
        [](Transform& x, glm::vec3 v) { x.localScale(v); }));
}

TweenHandle Tween::Scale(Transform& t, float end, float duration) {
    return Scale(t, glm::vec3(end), duration);
}

TweenHandle Tween::Fade(Component& target, std::function<float()> getter,
                        std::function<void(float)> setter, float endAlpha, float duration) {
    auto tween = std::make_unique<ValueTween<float>>(std::move(getter), std::move(setter), endAlpha,
                                                     duration);
    tween->SetTarget(target.id());
    return Add(std::move(tween));
}

TweenHandle Tween::Color(Component& target, std::function<glm::vec4()> getter,
                         std::function<void(glm::vec4)> setter, const glm::vec4& end,
                         float duration) {
    auto tween = std::make_unique<ValueTween<glm::vec4>>(std::move(getter), std::move(setter), end,
                                                         duration);
    tween->SetTarget(target.id());
    return Add(std::move(tween));
}

TweenHandle Tween::Interval(float duration) {
    return Add(std::make_unique<TweenCore>(duration));
}

SequenceHandle Tween::Sequence() {
    return SequenceHandle(system().Add(std::make_unique<TweenSequence>()).id());
}

int Tween::Kill(const Object& target, bool complete) {
    return system().Kill(target, complete);
}

bool Tween::IsTweening(const Object& target) {
    return system().IsTweening(target);
}

}  // namespace engine

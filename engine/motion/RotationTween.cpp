#include "engine/motion/RotationTween.h"

namespace engine {

RotationTween::RotationTween(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                             bool local)
    : TweenCore(duration), transform_(transform), euler_(eulerDegrees), local_(local) {
    SetTarget(transform.id());
}

glm::quat RotationTween::Read(const Transform& t) const {
    return local_ ? t.localRotation() : t.rotation();
}

void RotationTween::Write(Transform& t, const glm::quat& q) const {
    if (local_) {
        t.localRotation(q);
    } else {
        t.rotation(q);
    }
}

void RotationTween::Startup() {
    if (Transform* t = transform_.get()) {
        start_ = Read(*t);
    }
    const glm::quat turn = Transform::FromEuler(euler_);
    end_ = relative() ? start_ * turn : turn;
    // q and -q are the same rotation; pick the one the short way from the start.
    if (glm::dot(start_, end_) < 0.0f) {
        end_ = -end_;
    }
}

void RotationTween::Apply(float eased) {
    Transform* t = transform_.get();
    if (!t) {
        return;
    }
    if (eased == 0.0f) {
        Write(*t, start_);
    } else if (eased == 1.0f) {
        Write(*t, end_);
    } else {
        Write(*t, glm::slerp(start_, end_, eased));  // overshoots with Back and Elastic
    }
}

}  // namespace engine

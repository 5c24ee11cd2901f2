#pragma once
// RotationTween: turns a transform to a rotation given as Euler angles, the shortest way round.

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenCore.h"

namespace engine {

class RotationTween final : public TweenCore {
public:
    // local: the rotation relative to the parent; otherwise the world rotation.
    RotationTween(Transform& transform, const glm::vec3& eulerDegrees, float duration, bool local);

protected:
    void Startup() override;
    void Apply(float eased) override;

private:
    glm::quat Read(const Transform& t) const;
    void Write(Transform& t, const glm::quat& q) const;

    Ref<Transform> transform_;
    glm::vec3 euler_;
    glm::quat start_{1, 0, 0, 0};
    glm::quat end_{1, 0, 0, 0};
    bool local_;
};

}  // namespace engine

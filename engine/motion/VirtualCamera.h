#pragma once
// VirtualCamera: a camera view. Enabling it (activating its object) makes it a candidate for
// the CameraBrain on the main camera: the highest priority wins, then the most recently
// enabled. Its pose is its own transform, moved to follow + followOffset and turned to face
// lookAt + lookAtOffset when those are set.
//
//   stageCamera.gameObject().SetActive(true);   // the main camera blends to this view

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class TypeBuilder;
class Transform;

struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
};

class VirtualCamera : public Component {
public:
    static void Reflect(TypeBuilder<VirtualCamera>& type);

    int priority = 10;
    float fieldOfView = 60.0f;
    Ref<Transform> follow;
    glm::vec3 followOffset{0.0f};  // world space
    Ref<Transform> lookAt;
    glm::vec3 lookAtOffset{0.0f};

    // Applies follow and look-at to the transform, then reads the pose.
    CameraState UpdateState();
    // Larger for views enabled later; 0 while disabled.
    std::uint64_t activationOrder() const { return activation_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t activation_ = 0;
};

}  // namespace engine

#include "core/TransformTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

engine::RaycastHit TransformTools::RaycastHit(const engine::Transform& origin,
                                              const glm::vec3& direction, float distance,
                                              int layerMask) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin.position(), direction, hit, distance,
                                  engine::LayerMask(layerMask))) {
        return {};
    }
    return hit;
}

void TransformTools::PosAndRot(engine::Transform& transform, const engine::Transform& target) {
    transform.position(target.position());
    transform.eulerAngles(target.eulerAngles());
}

namespace {
void AddLocal(engine::Transform& tr, int axis, float value) {
    glm::vec3 p = tr.localPosition();
    p[axis] += value;
    tr.localPosition(p);
}
}  // namespace

void TransformTools::X(engine::Transform& tr, float value) {
    AddLocal(tr, 0, value);
}

void TransformTools::Y(engine::Transform& tr, float value) {
    AddLocal(tr, 1, value);
}

void TransformTools::Z(engine::Transform& tr, float value) {
    AddLocal(tr, 2, value);
}

void TransformTools::SetActive(engine::Component& component, bool isActive) {
    component.gameObject().SetActive(isActive);
}

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    return r >= 360.0f - 1e-4f ? 0.0f : r;
}

// The container that owns an object: its parent's children, or its scene's roots.
std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject& go);

}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the matrix is Ry * Rx * Rz.
    const float m12 = m[2][1];
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}

void Transform::localEulerAngles(const glm::vec3& degrees) {
    localRotation_ = FromEuler(degrees);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? glm::vec3(p->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f))
             : localPosition_;
}

void Transform::position(const glm::vec3& world) {
    const Transform* p = parent();
    localPosition_ = p ? glm::vec3(p->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::rotation(const glm::quat& world) {
    const Transform* p = parent();
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}

void Transform::eulerAngles(const glm::vec3& degrees) {
    rotation(FromEuler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::forward(const glm::vec3& direction) {
    if (glm::length(direction) > 1e-6f) {
        rotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
    }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    position(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat q = FromEuler(eulerDegrees);
    if (worldSpace) {
        rotation(q * rotation());
    } else {
        localRotation(localRotation_ * q);
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    position(point + q * (position() - point));
    rotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) {
        return;
    }
    glm::vec3 up = worldUp;
    if (std::abs(glm::dot(glm::normalize(dir), glm::normalize(up))) > 0.9999f) {
        up = glm::vec3(0, 0, 1);
    }
    rotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

namespace {

std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject& go) {
    if (GameObject* p = go.parent()) {
        return const_cast<std::vector<std::unique_ptr<GameObject>>&>(p->children());
    }
    return const_cast<std::vector<std::unique_ptr<GameObject>>&>(go.scene().roots());
}

}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& go = gameObject();
    if (newParent == parent()) {
        return;
    }
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("SetParent: '" + go.name() + "' cannot become a child of its own descendant");
        return;
    }
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    auto& from = OwnerList(go);
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &go; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    if (newParent) {
        GameObject& p = newParent->gameObject();
        go.parent_ = &p;
        p.children_.push_back(std::move(owned));
        if (&p.scene() != &go.scene()) {
            go.SetSceneRecursive(p.scene());
        }
    } else {
        go.parent_ = nullptr;
        go.scene_->roots_.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        position(worldPos);
        rotation(worldRot);
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(parentScale[axis]) > 1e-6f) {
                localScale_[axis] = worldScale[axis] / parentScale[axis];
            }
        }
    }
    go.RefreshActive(go.parent_ ? go.parent_->activeInHierarchy() : true);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return &children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = gameObject().FindChild(path);
    return found ? &found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    auto& list = OwnerList(gameObject());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &gameObject()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Transform::childCountOfSiblings() const {
    return static_cast<int>(OwnerList(gameObject()).size());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = OwnerList(gameObject());
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) {
        return;
    }
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) {
        t = t->parent();
    }
    return const_cast<Transform*>(t);
}

}  // namespace engine

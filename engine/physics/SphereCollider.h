#pragma once

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

class SphereCollider : public Collider {
public:
    static void Reflect(TypeBuilder<SphereCollider>& type);

    float radius() const { return radius_; }
    void radius(float value);

    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine

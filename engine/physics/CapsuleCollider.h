#pragma once

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

class CapsuleCollider : public Collider {
public:
    static void Reflect(TypeBuilder<CapsuleCollider>& type);

    float radius() const { return radius_; }
    void radius(float value);
    // End to end, caps included.
    float height() const { return height_; }
    void height(float value);
    // The axis the capsule lies along: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void direction(int value);

    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine

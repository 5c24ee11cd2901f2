#pragma once
// SplineFollower: moves its object along a SplinePath at a constant speed, every Update.
// On a closed path it goes round for ever; on an open one it stops at the end. With
// `orient`, the object also faces along the path.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SplinePath;
template <class T>
class TypeBuilder;

class SplineFollower : public Component {
public:
    static void Reflect(TypeBuilder<SplineFollower>& type);

    Ref<SplinePath> path;
    float speed = 1.0f;     // world units per second (negative runs backwards)
    float distance = 0.0f;  // current distance along the path
    bool orient = true;

    // Puts the object at `distance` on the path (done every Update after advancing).
    void Place();
    bool atEnd() const;

    void Update() override;
};

}  // namespace engine

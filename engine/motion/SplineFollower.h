#pragma once
// SplineFollower: moves its object along a SplinePath at a constant speed, every Update.
// On a closed path it goes round for ever; on an open one it stops at the end. With
// `orient`, the object also faces along the path.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SplinePath;
class Transform;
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

    // One step of a walk along `path` that its walker keeps itself (the fish's laps, the
    // bear's paths): puts `transform` at `distance`, facing along the path, then moves the
    // distance on by `step`. True once the distance has reached the path's length; what a lap's
    // end does is the walker's.
    static bool Walk(const SplinePath& path, Transform& transform, float& distance, float step);
};

}  // namespace engine

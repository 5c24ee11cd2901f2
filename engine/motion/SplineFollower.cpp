#include "engine/motion/SplineFollower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/motion/SplinePath.h"

namespace engine {

void SplineFollower::Place() {
    const SplinePath* p = path.get();
    if (!p) {
        return;
    }
    const SplinePath::Sample at = p->SampleAt(distance);
    distance = at.distance;
    transform().position(at.position);
    if (orient) {
        transform().rotation(at.orientation);
    }
}

bool SplineFollower::atEnd() const {
    const SplinePath* p = path.get();
    return p && !p->closed() && (speed >= 0.0f ? distance >= p->length() : distance <= 0.0f);
}

bool SplineFollower::Walk(const SplinePath& path, Transform& transform, float& distance,
                          float step) {
    const SplinePath::Sample at = path.SampleAt(distance);
    transform.position(at.position);
    transform.rotation(at.orientation);
    distance += step;
    return distance >= path.length();
}

void SplineFollower::Update() {
    if (path) {
        distance += speed * Time::deltaTime();
        Place();
    }
}

}  // namespace engine

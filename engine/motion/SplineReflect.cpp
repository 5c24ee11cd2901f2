// Data descriptions of the spline components.

#include "engine/data/FieldCodecs.h"
#include "engine/motion/SplineFollower.h"
#include "engine/motion/SplinePath.h"

namespace engine {

void SplinePath::Reflect(TypeBuilder<SplinePath>& type) {
    // Properties, not fields: a change must rebuild the length table.
    type.Property("points", &SplinePath::points, &SplinePath::points)
        .Property("closed", &SplinePath::closed, &SplinePath::closed);
}

void SplineFollower::Reflect(TypeBuilder<SplineFollower>& type) {
    type.Field("path", &SplineFollower::path)
        .Field("speed", &SplineFollower::speed)
        .Field("distance", &SplineFollower::distance)
        .Field("orient", &SplineFollower::orient);
}

}  // namespace engine

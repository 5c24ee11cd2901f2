#include "Scripts/Utilities/Origin.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/DebugLines.h"

void Origin::Reflect(engine::TypeBuilder<Origin>& type) {
    type.Field("measure", &Origin::measure);
}

void Origin::LateUpdate() {
    if (!engine::DebugLines::enabled()) {
        return;
    }
    const engine::Transform& t = transform();
    const glm::vec3 at = t.position();
    engine::DebugLines::Ray(at, t.forward() * measure, {0, 0, 1, 1});
    engine::DebugLines::Ray(at, t.up() * measure, {0, 1, 0, 1});
    engine::DebugLines::Ray(at, t.right() * measure, {1, 0, 0, 1});
}

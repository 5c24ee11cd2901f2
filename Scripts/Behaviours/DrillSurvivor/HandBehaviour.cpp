#include "Scripts/Behaviours/DrillSurvivor/HandBehaviour.h"

#include "engine/data/FieldCodecs.h"

void HandBehaviour::Reflect(engine::TypeBuilder<HandBehaviour>& type) {
    type.Field("_desiredTransform", &HandBehaviour::_desiredTransform);
}

void HandBehaviour::LateUpdate() {
    if (engine::Transform* grip = _desiredTransform.get()) {
        transform().position(grip->position());
    }
}

#include "engine/data/CoreTypes.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterTemplateLoader();

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Register<Transform>("Transform", [](TypeBuilder<Transform>& type) {
        type.Property("localPosition", &Transform::localPosition, &Transform::localPosition)
            .Property("localRotation", &Transform::localRotation, &Transform::localRotation)
            .Property("localScale", &Transform::localScale, &Transform::localScale);
    });
    RegisterTemplateLoader();
}

}  // namespace engine

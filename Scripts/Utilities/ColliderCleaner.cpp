#include "Scripts/Utilities/ColliderCleaner.h"

#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"

void ColliderCleaner::Reflect(engine::TypeBuilder<ColliderCleaner>& type) {
    type.Method("CleanAllColliders", &ColliderCleaner::CleanAllColliders);
}

void ColliderCleaner::CleanAllColliders() {
    for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>()) {
        world().DestroyImmediate(collider);
    }
}

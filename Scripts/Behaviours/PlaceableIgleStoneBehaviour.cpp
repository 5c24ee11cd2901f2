#include "Scripts/Behaviours/PlaceableIgleStoneBehaviour.h"

#include "engine/data/FieldCodecs.h"
#include "engine/motion/Tween.h"

namespace {
// The flying block's final turn, about the slot's own heading; the block's mesh is modelled
// for it.
constexpr float kLandingPitch = 270.0f;
constexpr float kLandingRoll = 290.0f;
}  // namespace

void PlaceableIgleStoneBehaviour::Reflect(engine::TypeBuilder<PlaceableIgleStoneBehaviour>& type) {
    type.Field("SkinnedMeshRenderer", &PlaceableIgleStoneBehaviour::SkinnedMeshRenderer);
}

void PlaceableIgleStoneBehaviour::Place(engine::Transform& placeTransform, float placeTime) {
    engine::Tween::Move(transform(), placeTransform.position(), placeTime);
    const glm::vec3 landing{kLandingPitch, placeTransform.eulerAngles().y, kLandingRoll};
    engine::Tween::Rotate(transform(), landing, placeTime)
        .OnComplete([block = engine::Ref<PlaceableIgleStoneBehaviour>(this)] {
            if (block) {
                if (engine::SkinnedMeshRenderer* renderer = block->SkinnedMeshRenderer.get()) {
                    renderer->enabled(false);
                }
            }
        });
}

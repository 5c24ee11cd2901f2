#pragma once
// One loose block of the construction stage's stack. Place flies it into a slot of the igloo;
// once it has turned into place it hides, and the slot shows the block from then on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

class PlaceableIgleStoneBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlaceableIgleStoneBehaviour>& type);

    engine::Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;

    void Place(engine::Transform& placeTransform, float placeTime);
};

#pragma once
// Removes every collider from its object and its active descendants, at once.

#include "engine/core/Component.h"
#include "engine/data/TypeBuilder.h"

class ColliderCleaner : public engine::Component {
public:
    static constexpr const char* kTypeName = "ColliderCleaner";
    static void Reflect(engine::TypeBuilder<ColliderCleaner>& type);

    void CleanAllColliders();
};

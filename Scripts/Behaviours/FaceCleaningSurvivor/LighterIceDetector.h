#pragma once
// A marker that scene data may put on objects the lighter's heat is meant for. It holds nothing
// and does nothing; the lighter goes by the "ice" layer.

#include "engine/core/Component.h"
#include "engine/data/TypeBuilder.h"

class LighterIceDetector : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LighterIceDetector>&) {}
};

#pragma once
// The face-thawing game's trace: every melted ice piece with the number still on the face, and
// the moment the face starts to smile.

#include "app/trace/MiniGameTrace.h"

namespace engine {
class Object;
}

class FaceCleaningSurvivorTrace : public MiniGameTrace {
public:
    explicit FaceCleaningSurvivorTrace(const engine::Object& owner) : owner_(owner) {}

    void SurvivorGameInstantiated(engine::GameObject& survivorGame) override;

private:
    const engine::Object& owner_;
};

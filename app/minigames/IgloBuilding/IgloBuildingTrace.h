#pragma once
// The igloo game's trace: the saw through the block, the polishing stage's start and end, and
// every slot of the igloo as it takes its block.

#include "app/trace/MiniGameTrace.h"
#include "engine/core/Event.h"

namespace engine {
class Object;
}

class IgloBuildingTrace : public MiniGameTrace {
public:
    explicit IgloBuildingTrace(const engine::Object& owner);
    ~IgloBuildingTrace() override;
    IgloBuildingTrace(const IgloBuildingTrace&) = delete;
    IgloBuildingTrace& operator=(const IgloBuildingTrace&) = delete;

    void SurvivorGameInstantiated(engine::GameObject& survivorGame) override;

private:
    const engine::Object& owner_;
    engine::EventToken polishStarted_;
    engine::EventToken polishEnded_;
};

#pragma once
// The bear game's trace: the bear becoming interactable, its arrivals under the cage and its
// departures, the falling cage's first contact, the bear's strike, the start of skinning and the
// first frame the knife cuts along each path.

#include "app/trace/MiniGameTrace.h"
#include "engine/core/Event.h"

namespace engine {
class Object;
}

class BearSkinningSurvivorTrace : public MiniGameTrace {
public:
    explicit BearSkinningSurvivorTrace(const engine::Object& owner);
    ~BearSkinningSurvivorTrace() override;
    BearSkinningSurvivorTrace(const BearSkinningSurvivorTrace&) = delete;
    BearSkinningSurvivorTrace& operator=(const BearSkinningSurvivorTrace&) = delete;

    void SurvivorGameInstantiated(engine::GameObject& survivorGame) override;

private:
    void BladeCutPath(int path);

    const engine::Object& owner_;
    int lastCutPath_ = -1;  // since the last start of skinning
    engine::EventToken attacked_;
    engine::EventToken skinningStarted_;
    engine::EventToken bladeCutPath_;
};

#pragma once
// The ice-drilling game's trace: its panel reports, sampled once a second for each game; the
// drilled-through and shattered moments; the panel's close.

#include <vector>

#include "app/trace/MiniGameTrace.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class DrillSurvivorGame;
class DrillSurvivorGamePanelData;

namespace engine {
class Object;
}

class DrillSurvivorTrace : public MiniGameTrace {
public:
    explicit DrillSurvivorTrace(const engine::Object& owner);
    ~DrillSurvivorTrace() override;
    DrillSurvivorTrace(const DrillSurvivorTrace&) = delete;
    DrillSurvivorTrace& operator=(const DrillSurvivorTrace&) = delete;

    void SurvivorGameInstantiated(engine::GameObject& survivorGame) override;

private:
    struct Sampling {
        engine::Ref<DrillSurvivorGame> game;
        double lastTraced = -1.0;
    };

    void PanelDataSent(const DrillSurvivorGamePanelData& data);

    const engine::Object& owner_;
    std::vector<Sampling> samplings_;
    Sampling unknown_;  // a game that no area made
    engine::EventToken dataSent_;
    engine::EventToken needToClose_;
};

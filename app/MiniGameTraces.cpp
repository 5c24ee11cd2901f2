#include "app/MiniGameTraces.h"

#include "app/BearSkinningSurvivorTrace.h"
#include "app/DrillSurvivorTrace.h"
#include "app/FaceCleaningSurvivorTrace.h"
#include "app/HandFishingSurvivorTrace.h"
#include "app/IgloBuildingTrace.h"

MiniGameTraces::MiniGameTraces(const engine::Object& owner) {
    traces_.push_back(std::make_unique<DrillSurvivorTrace>(owner));
    traces_.push_back(std::make_unique<HandFishingSurvivorTrace>(owner));
    traces_.push_back(std::make_unique<FaceCleaningSurvivorTrace>(owner));
    traces_.push_back(std::make_unique<IgloBuildingTrace>(owner));
    traces_.push_back(std::make_unique<BearSkinningSurvivorTrace>(owner));
}

void MiniGameTraces::SurvivorGameInstantiated(engine::GameObject& survivorGame) {
    for (const auto& trace : traces_) {
        trace->SurvivorGameInstantiated(survivorGame);
    }
}

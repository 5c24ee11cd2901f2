#include "Scripts/Rewards/DiamondReward.h"

#include <algorithm>

#include "Scripts/Data/PlayerData.h"
#include "Scripts/Rewards/LevelReward.h"
#include "core/DiamondManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"

void DiamondReward::Reflect(engine::TypeBuilder<DiamondReward>& type) {
    type.Field("gameManager", &DiamondReward::gameManager)
        .Required()
        .Field("baseAmount", &DiamondReward::baseAmount)
        .Field("perRound", &DiamondReward::perRound)
        .Field("levelsPerRound", &DiamondReward::levelsPerRound);
}

int DiamondReward::Round(int level) const {
    return (std::max(level, 1) - 1) / std::max(levelsPerRound, 1) + 1;
}

int DiamondReward::AmountFor(int level) const {
    return baseAmount + perRound * (Round(level) - 1);
}

void DiamondReward::OnEnable() {
    ::GameManager* gm = gameManager.get();
    EventManager* events = gm ? gm->EventManager.get() : nullptr;
    ::DiamondManager* diamonds = gm ? gm->DiamondManager.get() : nullptr;
    if (!events || !diamonds) {
        return;
    }
    // The stored level is still the one just won: Next raises it.
    const LevelReward* own = world().FindObjectOfType<LevelReward>();
    _lastAward = own && own->diamonds > 0 ? own->diamonds : AmountFor(PlayerData::CurrentLevelId());
    events->AddDiamond(_lastAward, true, true);
    OnDiamondsAwarded.Raise(_lastAward, diamonds->DiamondAmount());
}

#include "Scripts/Rewards/RewardsTypes.h"

#include "Scripts/Rewards/DiamondCounterShown.h"
#include "Scripts/Rewards/DiamondReward.h"
#include "Scripts/Rewards/GearColourways.h"
#include "Scripts/Rewards/GearItem.h"
#include "Scripts/Rewards/LevelReward.h"
#include "Scripts/Rewards/RewardedOffer.h"
#include "Scripts/Rewards/WardrobePanel.h"
#include "engine/data/FieldCodecs.h"

void RegisterRewardsTypes(engine::TypeRegistry& registry) {
    registry.Register<DiamondReward>("DiamondReward");
    registry.Register<DiamondCounterShown>("DiamondCounterShown");
    registry.Register<GearColourways>("GearColourways");
    registry.Register<GearItem>("GearItem");
    registry.Register<LevelReward>("LevelReward");
    registry.Register<RewardedOffer>("RewardedOffer");
    registry.Register<WardrobePanel>("WardrobePanel");
}

#include "Scripts/Rewards/LevelReward.h"

#include "engine/data/FieldCodecs.h"

void LevelReward::Reflect(engine::TypeBuilder<LevelReward>& type) {
    type.Field("diamonds", &LevelReward::diamonds);
}

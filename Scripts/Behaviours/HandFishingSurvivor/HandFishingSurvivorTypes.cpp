#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorTypes.h"

#include "Scripts/Behaviours/HandFishingSurvivor/FishBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/FishingCircleBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/FishingHandBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorGame.h"
#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorSounds.h"
#include "engine/data/FieldCodecs.h"

void RegisterHandFishingSurvivorTypes(engine::TypeRegistry& registry) {
    registry.Register<HandFishingSurvivorGame>("HandFishingSurvivorGame");
    registry.Register<FishBehaviour>("FishBehaviour");
    registry.Register<FishingHandBehaviour>("FishingHandBehaviour");
    registry.Register<FishingCircleBehaviour>("FishingCircleBehaviour");
    registry.Register<HandFishingSurvivorSounds>("HandFishingSurvivorSounds");
}

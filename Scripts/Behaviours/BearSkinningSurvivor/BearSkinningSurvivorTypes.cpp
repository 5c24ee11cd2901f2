#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorTypes.h"

#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearCatchingSubGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorSounds.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/CageBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "engine/data/FieldCodecs.h"

void RegisterBearSkinningSurvivorTypes(engine::TypeRegistry& registry) {
    registry.Register<BearSkinningSurvivorGame>("BearSkinningSurvivorGame");
    registry.Register<BearCatchingSubGame>("BearCatchingSubGame");
    registry.Register<SkinningSubGame>("SkinningSubGame");
    registry.Register<BearBehaviour>("BearBehaviour");
    registry.Register<CageBehaviour>("CageBehaviour");
    registry.Register<BearSkinningSurvivorSounds>("BearSkinningSurvivorSounds");
}

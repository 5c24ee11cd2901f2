#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorTypes.h"

#include "Scripts/Behaviours/DrillSurvivor/DrillBehaviour.h"
#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"
#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorSounds.h"
#include "Scripts/Behaviours/DrillSurvivor/HandBehaviour.h"
#include "Scripts/Behaviours/DrillSurvivor/IcePlaneBehaviour.h"
#include "engine/data/FieldCodecs.h"

void RegisterDrillSurvivorTypes(engine::TypeRegistry& registry) {
    registry.Register<DrillSurvivorGame>("DrillSurvivorGame");
    registry.Register<DrillBehaviour>("DrillBehaviour");
    registry.Register<IcePlaneBehaviour>("IcePlaneBehaviour");
    registry.Register<HandBehaviour>("HandBehaviour");
    registry.Register<DrillSurvivorSounds>("DrillSurvivorSounds");
}

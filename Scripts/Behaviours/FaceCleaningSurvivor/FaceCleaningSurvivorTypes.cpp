#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorTypes.h"

#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorGame.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorSounds.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/Lighter.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/LighterIceDetector.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/PlayerFace.h"
#include "engine/data/FieldCodecs.h"

void RegisterFaceCleaningSurvivorTypes(engine::TypeRegistry& registry) {
    registry.Register<FaceCleaningSurvivorGame>("FaceCleaningSurvivorGame");
    registry.Register<PlayerFace>("PlayerFace");
    registry.Register<Lighter>("Lighter");
    registry.Register<LighterIceDetector>("LighterIceDetector");
    registry.Register<FaceCleaningSurvivorSounds>("FaceCleaningSurvivorSounds");
}

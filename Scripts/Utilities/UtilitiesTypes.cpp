#include "Scripts/Utilities/UtilitiesTypes.h"

#include "Scripts/Utilities/Billboard.h"
#include "Scripts/Utilities/ColliderCleaner.h"
#include "Scripts/Utilities/GizmosFromEveryWhereManager.h"
#include "Scripts/Utilities/Origin.h"
#include "Scripts/Utilities/ShowNormals.h"
#include "Scripts/Utilities/StepActionMono.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/TypeRegistry.h"

void RegisterUtilitiesTypes(engine::TypeRegistry& registry) {
    registry.Register<StepActionMono>("StepActionMono");
    registry.Register<Origin>("Origin");
    registry.Register<ShowNormals>("ShowNormals");
    registry.Register<Billboard>("Billboard");
    registry.Register<ColliderCleaner>("ColliderCleaner");
    registry.Register<GizmosFromEveryWhereManager>("GizmosFromEveryWhereManager");
}

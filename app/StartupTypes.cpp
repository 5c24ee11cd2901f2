#include "app/StartupTypes.h"

#include "app/AppInitializer.h"
#include "app/AppManager.h"
#include "engine/data/TypeRegistry.h"

void RegisterStartupTypes(engine::TypeRegistry& registry) {
    registry.Register<AppInitializer>(AppInitializer::kTypeName);
    registry.Register<AppManager>(AppManager::kTypeName);
}

/*
 * Makes the two start-up components known to the registry by name and, in the same call, gives the
 * ad manager its view of the application.
 */
#include "app/startup/StartupTypes.h"

#include "app/startup/AppAdEnvironment.h"
#include "app/startup/AppInitializer.h"
#include "app/startup/AppManager.h"
#include "engine/data/TypeRegistry.h"

void RegisterStartupTypes(engine::TypeRegistry& registry) {
    registry.Register<AppInitializer>(AppInitializer::kTypeName);
    registry.Register<AppManager>(AppManager::kTypeName);
    AppAdEnvironment::Install();
}

#include "app/GameScenes.h"

#include <cstdlib>

#include "engine/data/CoreTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneFiles.h"
#include "engine/data/TypeRegistry.h"

#ifndef FF_ASSETS_DIR
#define FF_ASSETS_DIR "assets"
#endif

std::filesystem::path GameScenes::AssetsFolder() {
    if (const char* env = std::getenv("FROSTFINGER_ASSETS"); env && *env) {
        return env;
    }
    return FF_ASSETS_DIR;
}

std::string GameScenes::Install(engine::World& world, const std::filesystem::path& assets) {
    engine::Resources::SetRoot(assets);
    // Each library's types join here as the libraries arrive (physics, graphics, motion, ...).
    engine::RegisterCoreTypes(engine::TypeRegistry::Instance());
    engine::SceneFiles::Install(world);
    return std::filesystem::exists(assets / "Scenes" / "Game.json") ? "Game" : "Boot";
}

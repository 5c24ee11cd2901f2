/*
 * Prepares the world and the type registry for the game, picks the first scene and checks the data
 * files. Install comes first: it sets the resource root under which CheckData looks for levels,
 * and it registers the component types. The scene name it returns is what CheckData and
 * ClockedScene take. Problems in the data are logged as errors, and CheckData reports how many
 * were added.
 */
#include "app/run/GameScenes.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorTypes.h"
#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorTypes.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorTypes.h"
#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorTypes.h"
#include "Scripts/Behaviours/IgloBuildingTypes.h"
#include "Scripts/Rewards/RewardsTypes.h"
#include "Scripts/UI/GameUiTypes.h"
#include "Scripts/Utilities/UtilitiesTypes.h"
#include "app/minigames/MiniGamePlay.h"
#include "app/run/MainThreadPump.h"
#include "app/startup/StartupTypes.h"
#include "core/FrameTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/data/CoreTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneFiles.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/motion/MotionTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/system/AssetsFolder.h"
#include "engine/system/Log.h"
#include "engine/ui/UiTypes.h"
#include "sdk/ads/AdTypes.h"

std::filesystem::path GameScenes::AssetsFolder() {
    return engine::AssetsFolder::Path();
}

namespace {
constexpr const char* kStartupScene = "Init";
constexpr const char* kGameScene = "Game";
}  // namespace

// The startup scene stands for the game scene here, so "Init" gives "Game"; any other name comes
// back unchanged.
std::string GameScenes::ClockedScene(const std::string& firstScene) {
    return firstScene == kStartupScene ? kGameScene : firstScene;
}

namespace {

// A scene without the component that drives it loads and then does nothing, which a run would
// only notice by waiting; so it is a problem of the file.
void CheckSceneHasItsPart(const std::string& path, const engine::Template& loaded) {
    // The paths carry no ".json", just as CheckData builds them. Levels and other scenes get
    // nullptr and are not held to any component.
    const char* needed = path == std::string("Scenes/") + kStartupScene ? "AppInitializer"
                         : path == std::string("Scenes/") + kGameScene  ? "GameManager"
                                                                        : nullptr;
    if (needed && !loaded.HasComponent(needed)) {
        engine::Log::Error(loaded.label() + ": no object carries the " + needed +
                           " component that the scene needs");
    }
}

}  // namespace

// For callers that want only the count: the templates read are let go on return.
int GameScenes::CheckData(const std::string& firstScene) {
    std::vector<std::shared_ptr<const engine::Template>> read;
    return CheckData(firstScene, read);
}

// Appends each template that loads to read, so the caller decides how long they live. The result
// is the number of errors logged meanwhile, with 0 meaning that no problem was reported.
int GameScenes::CheckData(const std::string& firstScene,
                          std::vector<std::shared_ptr<const engine::Template>>& read) {
    // The log's count covers the whole program, so only the difference belongs to this check.
    const std::uint64_t before = engine::Log::ErrorCount();
    std::vector<std::string> files{"Scenes/" + firstScene};
    // Starting from "Init" checks "Game" as well; for any other first scene the names are equal,
    // and the test avoids reading that file twice.
    if (const std::string game = ClockedScene(firstScene); game != firstScene) {
        files.push_back("Scenes/" + game);
    }
    std::error_code ec;
    // With ec, a Levels folder that cannot be opened gives an empty range instead of an exception,
    // and only the scenes are checked.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Resources::Root() / "Levels", ec)) {
        if (entry.path().extension() == ".json") {
            // The stem drops the extension, so "7.json" becomes "Levels/7", the form in which the
            // scenes are named too.
            files.push_back("Levels/" + entry.path().stem().string());
        }
    }
    for (const std::string& path : files) {
        // A template with problems still loads its sound parts: its problems are what counts.
        if (std::shared_ptr<const engine::Template> loaded = engine::Template::Load(path)) {
            CheckSceneHasItsPart(path, *loaded);
            read.push_back(std::move(loaded));
        }
    }
    return static_cast<int>(engine::Log::ErrorCount() - before);
}

// Returns the name of the scene to start with: "Init" if its file is in the assets, else "Game",
// else "Boot", which is returned without looking for a file.
std::string GameScenes::Install(engine::World& world, const std::filesystem::path& assets) {
    engine::Resources::SetRoot(assets);
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterCoreTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterGraphicsTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterMotionTypes(registry);
    engine::RegisterUiTypes(registry);
    // Each folder of game code registers its own components; a new mini-game adds its hook here.
    RegisterFrameTypes(registry);
    RegisterUtilitiesTypes(registry);
    RegisterDrillSurvivorTypes(registry);
    RegisterFaceCleaningSurvivorTypes(registry);
    RegisterHandFishingSurvivorTypes(registry);
    RegisterIgloBuildingTypes(registry);
    RegisterBearSkinningSurvivorTypes(registry);
    RegisterGameUiTypes(registry);
    RegisterRewardsTypes(registry);
    RegisterAdTypes(registry);
    RegisterStartupTypes(registry);
    InstallMiniGamePlay();
    engine::SceneFiles::Install(world);
    world.System<MainThreadPump>();
    if (std::filesystem::exists(assets / "Scenes" / (std::string(kStartupScene) + ".json"))) {
        return kStartupScene;
    }
    return std::filesystem::exists(assets / "Scenes" / (std::string(kGameScene) + ".json"))
               ? kGameScene
               : "Boot";
}

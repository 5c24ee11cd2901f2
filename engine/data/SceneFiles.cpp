#include "engine/data/SceneFiles.h"

#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/system/Log.h"

namespace engine {

void SceneFiles::Install(World& world, std::string folder) {
    world.SetSceneLoader([folder = std::move(folder)](Scene& scene) {
        std::shared_ptr<const Template> file = Template::Load(folder + "/" + scene.name());
        if (!file) {
            return false;
        }
        Fill(scene, *file);
        return true;
    });
}

void SceneFiles::Fill(Scene& scene, const Template& file) {
    World& world = scene.world();
    if (&world.activeScene() != &scene) {
        Log::Error(file.label() + ": a scene file fills the active scene only");
        return;
    }
    InstantiateAll(world, file, nullptr);
}

}  // namespace engine

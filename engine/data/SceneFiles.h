#pragma once
// SceneFiles: scenes from JSON. After Install, world.LoadSceneAsync("Game") fills the new
// scene from <assets root>/Scenes/Game.json. A missing file fails the load; a file with
// problems loads its sound parts and logs every problem.

#include <string>

#include "engine/core/Scene.h"
#include "engine/data/Template.h"

namespace engine {

class World;

class SceneFiles {
public:
    static void Install(World& world, std::string folder = "Scenes");
    // Fills scene (which must be the world's active scene) with the roots of file.
    static void Fill(Scene& scene, const Template& file);
};

}  // namespace engine

#pragma once
// Which scenes a run loads, and from where.

#include <filesystem>
#include <string>

namespace engine {
class World;
}

class GameScenes {
public:
    // $FROSTFINGER_ASSETS, else the assets folder of the source tree the program was built from.
    static std::filesystem::path AssetsFolder();

    // Points resources at `assets` and installs the world's scene loader. Returns the scene a
    // run starts with: "Game" once assets holds Scenes/Game.json, else the small "Boot" scene.
    static std::string Install(engine::World& world, const std::filesystem::path& assets);

    // Reads the first scene and every level template (with the templates they name) before
    // anything starts; each problem is logged with file, object and field. The number of them.
    static int CheckData(const std::string& firstScene);
};

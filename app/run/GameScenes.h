#pragma once
// Which scenes a run loads, and from where.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Template;
class World;
}  // namespace engine

class GameScenes {
public:
    // $FROSTFINGER_ASSETS, else the assets folder of the source tree the program was built from.
    static std::filesystem::path AssetsFolder();

    // Points resources at `assets` and installs the world's scene loader. Returns the scene a
    // run starts with: the start-up scene "Init" when assets holds it, else "Game" once assets
    // holds Scenes/Game.json, else the small "Boot" scene.
    static std::string Install(engine::World& world, const std::filesystem::path& assets);

    // The scene whose first frame starts a run's clock (scripts, trace, --seconds): the game
    // scene that the start-up scene goes on to, else the first scene itself.
    static std::string ClockedScene(const std::string& firstScene);

    // Reads the first scene, the game scene it leads to, and every level template (with the
    // templates and assets they name) before anything starts; each problem is logged with
    // file, object and field. The number of them. What it read is added to `read`, so that a
    // holder keeps it from being read again when the game frees unused assets.
    static int CheckData(const std::string& firstScene,
                         std::vector<std::shared_ptr<const engine::Template>>& read);
    static int CheckData(const std::string& firstScene);
};

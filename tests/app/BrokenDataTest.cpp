// Broken game data stops the program before anything starts, with every problem named.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/run/Program.h"
#include "engine/data/Resources.h"
#include "tests/engine/system/LogCapture.h"
#include "tests/engine/system/TempFolder.h"

namespace {

struct Breakage {
    const char* what;
    const char* file;  // under assets/
    const char* from;  // replaced once; nullptr: the whole file
    const char* to;
    const char* message;  // logged
};

// Once a stack overflow while the level's compiled values were copied.
const std::string kDeepField =
    "\"_winPanelDelayTime\": " + std::string(300, '[') + std::string(300, ']');

const Breakage kBreakages[] = {
    {"a missing manager", "Scenes/Game.json",
     "\"EventManager\": {\n      \"ref\": \"EventManager\"\n     },\n", "",
     "Scenes/Game.json: object 'GameManager': component 'GameManager': field 'EventManager': "
     "required, but not set"},
    {"a missing mini-game reference", "Levels/Level1.json", "\"MiniGames/HandFishingSurvivorGame\"",
     "null",
     "Levels/Level1.json: object 'Level1/HandFishingArea': component 'GameArea': field "
     "'_survivorGamePrefab': required, but not set"},
    {"a dangling template reference", "Levels/Level1.json", "MiniGames/FaceCleaningSurvivorGame",
     "MiniGames/Nowhere",
     "Levels/Level1.json: object 'Level1/FaceThawingArea': component 'GameArea': field "
     "'_survivorGamePrefab': "},
    {"a dangling object reference", "Scenes/Game.json", "\"ref\": \"AudioManager\"",
     "\"ref\": \"Nowhere\"",
     "Scenes/Game.json: object 'GameManager': component 'GameManager': field 'AudioManager': no "
     "object 'Nowhere' in this file"},
    {"a start-up scene that is an empty list", "Scenes/Init.json", nullptr, "[]",
     "Scenes/Init.json: no object carries the AppInitializer component that the scene needs"},
    {"a start-up scene without objects", "Scenes/Init.json", nullptr, "{}",
     "Scenes/Init.json: no object carries the AppInitializer component that the scene needs"},
    {"a start-up scene without its start-up object", "Scenes/Init.json",
     "\"type\": \"AppInitializer\"", "\"type\": \"Transform\"",
     "Scenes/Init.json: no object carries the AppInitializer component that the scene needs"},
    {"a game scene that is an empty list", "Scenes/Game.json", nullptr, "[]",
     "Scenes/Game.json: no object carries the GameManager component that the scene needs"},
    {"a field nested past the bound", "Levels/Level1.json", "\"_winPanelDelayTime\": 1.15",
     kDeepField.c_str(), "Levels/Level1.json: malformed JSON: nested deeper than 256 levels"},
};

class BrokenDataTest : public ::testing::TestWithParam<Breakage> {
protected:
    ~BrokenDataTest() override {
        engine::Resources::Clear();
        ::unsetenv("FROSTFINGER_ASSETS");
    }
    engine::testing::TempFolder assets;
    engine::testing::TempFolder data;
};

TEST_P(BrokenDataTest, StopsBeforeAnythingStartsAndNamesTheProblem) {
    const Breakage& b = GetParam();
    std::filesystem::copy(FF_ASSETS_DIR, assets.path, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets.path / b.file;
    std::string text = b.to;
    if (b.from) {
        text = engine::testing::ReadBytes(file);
        const std::size_t at = text.find(b.from);
        ASSERT_NE(at, std::string::npos) << b.from;
        text.replace(at, std::string(b.from).size(), b.to);
    }
    engine::testing::WriteBytes(file, text);
    ::setenv("FROSTFINGER_ASSETS", assets.path.c_str(), 1);

    engine::testing::LogCapture log;
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"--headless", "--frames",        "5", "--trace", "-",
                                        "--data-dir", data.path.string()};
    const int code = Program::Main(args, out, err);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("the game's data has"), std::string::npos) << err.str();
    std::string logged;
    for (const auto& [level, line] : log.lines) {
        logged += line + "\n";
    }
    EXPECT_NE(logged.find(b.message), std::string::npos) << logged;
    // Nothing of the game ran: no scene was loaded, so nothing was traced.
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenDataTest, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace

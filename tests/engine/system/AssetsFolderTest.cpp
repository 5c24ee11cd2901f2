/*
 * Checks the order in which the assets folder is chosen: a non-empty variable first, then an
 * install found from the program's path, then the folder that Built() gives. The first test hands
 * the variable and the program path straight to Choose, so the environment of the test run has no
 * effect on it. The second asks Path() about the running process and therefore skips itself when
 * the variable is set.
 */
#include "engine/system/AssetsFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/engine/system/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An unpacked install: <root>/usr/games/frostfinger and its assets under <root>/usr/share.
struct InstalledTree {
    testing::TempFolder root;
    // Both paths are built from root.path, and members initialise in declaration order, so root
    // has to stay declared first.
    fs::path program = root.path / "usr" / "games" / "frostfinger";
    fs::path assets = root.path / "usr" / "share" / "games" / "frostfinger";

    explicit InstalledTree(bool withScenes) {
        // Only the folder of the program is made, not the program itself, so the install has to be
        // found from the path alone.
        fs::create_directories(program.parent_path());
        fs::create_directories(withScenes ? assets / "Scenes" : assets);
    }
};

TEST(AssetsFolder, VariableThenInstallBesideProgramThenSourceTree) {
    InstalledTree whole(true);
    InstalledTree emptied(false);  // a folder left behind holds no scenes
    // Nothing here creates this folder, so the first case also shows that the variable is taken
    // without looking for scenes in it.
    const std::string chosen = "/somewhere/assets";
    struct Case {
        const char* name;
        const char* variable;
        fs::path program;
        fs::path expected;
    };
    const Case cases[] = {
        {"variable wins over an install", chosen.c_str(), whole.program, chosen},
        {"installed beside the program", nullptr, whole.program, whole.assets},
        {"empty variable counts as unset", "", whole.program, whole.assets},
        {"left-over folder is not an install", nullptr, emptied.program, AssetsFolder::Built()},
        {"program outside an install", nullptr, whole.root.path / "frostfinger",
         AssetsFolder::Built()},
        {"program unknown", nullptr, fs::path(), AssetsFolder::Built()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetsFolder::Choose(c.variable, c.program), c.expected) << c.name;
    }
}

TEST(AssetsFolder, DeveloperBuildFindsTheSourceTree) {
    if (std::getenv(AssetsFolder::kEnvironmentVariable) != nullptr) {
        GTEST_SKIP() << "the variable chooses the folder";
    }
    // A test program runs from the build tree, where no install sits beside it.
    EXPECT_EQ(AssetsFolder::Path(), AssetsFolder::Built());
    EXPECT_TRUE(fs::is_directory(AssetsFolder::Path() / "Scenes")) << AssetsFolder::Path();
}

}  // namespace
}  // namespace engine

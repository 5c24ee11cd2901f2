#include <fstream>

#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

TEST(PhysicsSettingsTest, ProjectFileNamesTheGameLayers) {
    const PhysicsSettings s = PhysicsSettings::Load(FF_ASSETS_DIR "/Settings/Physics.json");
    EXPECT_EQ(s.NameToLayer("Default"), 0);
    EXPECT_EQ(s.NameToLayer("Ignore Raycast"), LayerMask::kIgnoreRaycastLayer);
    for (const char* name : {"ice", "FaceCollider", "Ground", "Bear", "Knife", "Drill", "Fish",
                             "Hand", "IglooStone"}) {
        EXPECT_GE(s.NameToLayer(name), 0) << name;
        EXPECT_EQ(s.LayerToName(s.NameToLayer(name)), name);
    }
    EXPECT_EQ(s.NameToLayer("nope"), -1);
    EXPECT_FALSE(s.Collides(s.NameToLayer("ice"), s.NameToLayer("FaceCollider")));
    EXPECT_FALSE(s.Collides(s.NameToLayer("FaceCollider"), s.NameToLayer("ice")));
    EXPECT_TRUE(s.Collides(s.NameToLayer("Bear"), s.NameToLayer("Ground")));
    EXPECT_FLOAT_EQ(s.gravity.y, -9.81f);

    const int ice = LayerMask::NameToLayer("ice");
    EXPECT_EQ(LayerMask::GetMask({"ice", "Default", "unknown"}).value, (1 << ice) | 1);
    EXPECT_TRUE(LayerMask(LayerMask::kEverything).Contains(31));
    EXPECT_FALSE(LayerMask(LayerMask::kDefaultRaycastLayers).Contains(2));
}

TEST(PhysicsSettingsTest, BrokenOrMissingFileGivesDefaultsAndAnError) {
    const std::string path = ::testing::TempDir() + "/ff-physics-broken.json";
    std::ofstream(path) << "{ \"layers\": [\"Default\", ";
    int errors = 0;
    auto previous =
        Log::SetSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    for (const std::string& p : {path, path + ".missing"}) {
        const PhysicsSettings s = PhysicsSettings::Load(p);
        EXPECT_EQ(s.NameToLayer("Default"), 0);
        EXPECT_EQ(s.NameToLayer("ice"), -1);
        EXPECT_TRUE(s.Collides(0, 0));
    }
    Log::SetSink(previous);
    EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace engine

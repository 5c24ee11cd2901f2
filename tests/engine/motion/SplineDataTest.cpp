#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/data/CoreTypes.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/motion/MotionTypes.h"
#include "engine/motion/SplineFollower.h"
#include "engine/motion/SplinePath.h"

namespace engine::test {
namespace {

TEST(SplineDataTest, FileSetsPointsAndClosedAndAFollowerFindsItsPath) {
    RegisterCoreTypes(TypeRegistry::Instance());
    RegisterMotionTypes(TypeRegistry::Instance());
    World world;
    const auto file = Template::Parse(R"({
        "name": "Pond",
        "components": [{"type": "SplinePath", "closed": true,
                        "points": [[0, 0, 0], [4, 0, 0], [4, 0, 4], [0, 0, 4]]}],
        "children": [{"name": "Fish",
                      "components": [{"type": "SplineFollower", "path": ".", "speed": 2.5}]}]
    })",
                                      "Pond.json");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->problems().empty());
    GameObject& pond = Instantiate(*file);
    auto* path = pond.GetComponent<SplinePath>();
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->closed());
    EXPECT_EQ(path->points().size(), 4u);
    EXPECT_GT(path->length(), 14.0f);  // the table was built from the file's points
    auto* fish = pond.GetComponentInChildren<SplineFollower>();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->path.get(), path);
    EXPECT_EQ(fish->speed, 2.5f);
}

}  // namespace
}  // namespace engine::test

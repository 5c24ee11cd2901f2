#include "PhysicsFixture.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/system/Log.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, ComponentsReadFromAFileTakeTheirFields) {
    RegisterPhysicsTypes(TypeRegistry::Instance());
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    auto file = Template::Parse(R"({
        "name": "Cage", "layer": "Bear",
        "components": [
            {"type": "Rigidbody", "mass": 3, "isKinematic": true, "useGravity": false},
            {"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 2], "isTrigger": false},
            {"type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2}
        ]})",
                                "Cage.json");
    Log::SetSink(previous);
    ASSERT_TRUE(file);
    EXPECT_TRUE(errors.empty()) << errors.front();

    GameObject& cage = Instantiate(*file);
    auto* rb = cage.GetComponent<Rigidbody>();
    ASSERT_TRUE(rb);
    EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(rb->useGravity());
    EXPECT_EQ(cage.GetComponent<CapsuleCollider>()->direction(), 2);

    RaycastHit hit;
    ASSERT_TRUE(
        physics.Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 10.0f, LayerMask::GetMask({"Bear"})));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    ASSERT_TRUE(physics.Raycast(Ray({0, 0, 5}, {0, 0, -1}), hit, 10.0f));
    EXPECT_NEAR(hit.point.z, 1.5f, 5e-3f);
    EXPECT_EQ(hit.collider.get(), cage.GetComponent<CapsuleCollider>());
    Steps(10);
    EXPECT_FLOAT_EQ(cage.transform().position().y, 0.0f);
}

}  // namespace
}  // namespace engine::testing

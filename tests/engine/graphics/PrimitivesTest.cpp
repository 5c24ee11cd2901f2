#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Primitives.h"

namespace engine {
namespace {

struct PrimitiveCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    int vertices;
    int triangles;
    glm::vec3 min;
    glm::vec3 max;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(PrimitivesTest, CountsBoundsNormalsAndWinding) {
    const PrimitiveCase cases[] = {
        {"box",
         [] {
             return Primitives::Box({1, 2, 3});
         },
         24,
         12,
         {-0.5f, -1, -1.5f},
         {0.5f, 1, 1.5f}},
        {"sphere", [] { return Primitives::Sphere(0.5f, 24, 12); }, 325, 528, glm::vec3(-0.5f),
         glm::vec3(0.5f)},
        {"cylinder", [] { return Primitives::Cylinder(0.5f, 1, 24); }, 102, 96, glm::vec3(-0.5f),
         glm::vec3(0.5f)},
        {"cone",
         [] { return Primitives::Cone(0.5f, 2, 24); },
         75,
         48,
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f}},
        {"capsule",
         [] { return Primitives::Capsule(0.5f, 2, 24, 12); },
         350,
         576,
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f}},
        {"torus",
         [] { return Primitives::Torus(0.5f, 0.2f, 24, 12); },
         325,
         576,
         {-0.7f, -0.2f, -0.7f},
         {0.7f, 0.2f, 0.7f}},
        {"plane",
         [] {
             return Primitives::Plane({2, 4}, 2);
         },
         9,
         8,
         {-1, 0, -2},
         {1, 0, 2}},
        {"disc",
         [] { return Primitives::Disc(0.5f, 24); },
         26,
         24,
         {-0.5f, 0, -0.5f},
         {0.5f, 0, 0.5f}},
        {"half ring",
         [] { return Primitives::Ring(0.25f, 0.5f, 12, 0, 180); },
         26,
         24,
         {-0.5f, 0, 0},
         {0.5f, 0, 0.5f}},
    };
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = c.make();
        EXPECT_EQ(mesh->Validate(), "");
        EXPECT_EQ(mesh->vertexCount(), c.vertices);
        EXPECT_EQ(static_cast<int>(mesh->indices().size()), c.triangles * 3);
        ExpectNear(mesh->bounds().min(), c.min, "min");
        ExpectNear(mesh->bounds().max(), c.max, "max");
        for (const glm::vec3& n : mesh->normals()) {
            ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
        }
        const auto& p = mesh->positions();
        const auto& n = mesh->normals();
        const auto& idx = mesh->indices();
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            const glm::vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
            ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << i / 3;
            const glm::vec3 normal = n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]];
            ASSERT_LT(glm::dot(face, normal), 0.0f) << "triangle " << i / 3 << " winds backwards";
        }
    }
}

TEST(PrimitivesTest, MeshVersionsChangeWithDataAndDifferAcrossMeshes) {
    const auto a = Primitives::Box();
    const auto b = Primitives::Box();
    EXPECT_NE(a->version(), b->version());
    const auto before = a->version();
    a->positions(a->positions());
    EXPECT_NE(a->version(), before);
}

// The face of a box towards the camera must come out counter-clockwise on screen (GL's default
// front face) through the camera's own matrices.
TEST(PrimitivesTest, FrontFacesAreCounterClockwiseOnScreen) {
    World world;
    GameObject& go = world.CreateGameObject("Camera");
    go.transform().position({0, 0, -5});
    const Camera& camera = go.AddComponent<Camera>();
    const auto box = Primitives::Box();
    const glm::vec2 screen(1080, 1920);
    int facing = 0;
    const auto& p = box->positions();
    const auto& idx = box->indices();
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        if (box->normals()[idx[i]].z > -0.5f) {
            continue;  // only the face looking at the camera
        }
        const glm::vec2 a(camera.WorldToScreenPoint(p[idx[i]], screen));
        const glm::vec2 b(camera.WorldToScreenPoint(p[idx[i + 1]], screen));
        const glm::vec2 c(camera.WorldToScreenPoint(p[idx[i + 2]], screen));
        const float signedArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(signedArea, 0.0f);
        ++facing;
    }
    EXPECT_EQ(facing, 2);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/graphics/PrimitiveLevels.h"
#include "engine/graphics/Primitives.h"

namespace engine {
namespace {

// Other shapes in this document start from this too and then replace the type, so it serves as a
// quick way to set segments and rings.
PrimitiveShape Sphere(int segments, int rings) {
    PrimitiveShape s;
    s.type = PrimitiveType::Sphere;
    s.segments = segments;
    s.rings = rings;
    return s;
}

std::size_t LevelAt(const PrimitiveShape& shape, float radiusPixels) {
    std::vector<float> errors;
    for (const PrimitiveLevel& level : PrimitiveLevels(shape)) {
        errors.push_back(level.chordError);
    }
    // The errors are in world units, so the size in pixels is divided by the radius to get pixels
    // per unit. This lets the cases be written as a radius on screen, whatever the shape's own
    // radius is.
    return CoarsestLevel(errors, radiusPixels / shape.radius);
}

// The game's sphere (24 × 16) first drops rings that its segments leave unseen (24 × 12), then
// steps down to 6 × 4, good up to 3.7 px of radius; a coarse sphere has fewer levels and one
// at the floor only its own.
TEST(PrimitiveLevelsTest, TheCoarsestLevelWithinHalfAPixel) {
    // The cases sit on both sides of each switch. Six segments leave a gap of 1 - cos(30°), about
    // 0.134 of the radius: 0.48 px at 3.6 px, which passes, and 0.52 px at 3.9 px, which does not.
    // With 24 segments the gap reaches half a pixel near 58.4 px. Beyond that no level is fine
    // enough, and the answer is 0.
    const struct {
        PrimitiveShape shape;
        float radiusPixels;
        std::size_t level;
    } cases[] = {
        {Sphere(24, 16), 0.0f, 5},  {Sphere(24, 16), 3.6f, 5},   {Sphere(24, 16), 3.9f, 4},
        {Sphere(24, 16), 14.5f, 3}, {Sphere(24, 16), 15.0f, 2},  {Sphere(24, 16), 58.0f, 1},
        {Sphere(24, 16), 59.0f, 0}, {Sphere(24, 16), 400.0f, 0}, {Sphere(14, 9), 1.0f, 3},
        {Sphere(6, 4), 0.5f, 0},    {Sphere(4, 2), 0.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape.segments << "x" << c.shape.rings << " at "
                                        << c.radiusPixels << " px");
        EXPECT_EQ(LevelAt(c.shape, c.radiusPixels), c.level);
    }
    PrimitiveShape box;
    // A shape left at its defaults has no levels at all, so callers must be ready for an empty
    // list.
    EXPECT_TRUE(PrimitiveLevels(box).empty());
}

// Every level stands where the authored mesh does: no vertex outside its box, the same farthest
// point (culling and level choice use the authored bounds), and a closed surface.
TEST(PrimitiveLevelsTest, CoarserLevelsKeepTheBoundsAndStayClosed) {
    PrimitiveShape capsule = Sphere(24, 8);
    capsule.type = PrimitiveType::Capsule;
    capsule.height = 2.0f;
    PrimitiveShape torus = Sphere(32, 12);
    torus.type = PrimitiveType::Torus;
    torus.tube = 0.12f;
    PrimitiveShape cylinder = Sphere(32, 1);
    cylinder.type = PrimitiveType::Cylinder;
    cylinder.radius = 0.3f;
    cylinder.height = 0.16f;
    PrimitiveShape cone = Sphere(24, 1);
    cone.type = PrimitiveType::Cone;
    // Small and away from the origin, so a level that dropped the centre or the radius would fall
    // outside the authored box.
    PrimitiveShape moved = Sphere(24, 16);
    moved.radius = 0.04f;
    moved.center = {0.1f, -0.2f, 0.3f};
    for (const PrimitiveShape& shape : {Sphere(24, 16), moved, capsule, torus, cylinder, cone}) {
        const auto authored = BuildPrimitive(shape);
        const Bounds box = authored->bounds();
        // Distance is measured from the centre of the authored box for both meshes, so a shifted
        // level cannot pass by having a matching centre of its own.
        const auto farthest = [&](const Mesh& mesh) {
            float d = 0.0f;
            for (const glm::vec3& p : mesh.positions()) {
                d = std::max(d, glm::distance(p, box.center));
            }
            return d;
        };
        const std::vector<PrimitiveLevel> levels = PrimitiveLevels(shape);
        // Guarantees that the loop below runs at least once; with only the authored level every
        // check would be skipped.
        ASSERT_GE(levels.size(), 2u) << PrimitiveTypeName(shape.type);
        for (std::size_t i = 1; i < levels.size(); ++i) {
            SCOPED_TRACE(testing::Message() << PrimitiveTypeName(shape.type) << " level " << i);
            // Equal errors are allowed, because dropping unseen rings changes the mesh but not its
            // largest gap.
            EXPECT_GE(levels[i].chordError, levels[i - 1].chordError);
            const auto mesh = BuildPrimitive(levels[i].shape);
            EXPECT_LT(mesh->indices().size(), authored->indices().size());
            EXPECT_EQ(mesh->Validate(), "");
            for (const glm::vec3& p : mesh->positions()) {
                // The small margin takes up rounding in vertices that lie exactly on a face of the
                // box.
                ASSERT_TRUE(glm::all(
                    glm::lessThanEqual(glm::abs(p - box.center), box.extents + glm::vec3(1e-5f))));
            }
            EXPECT_NEAR(farthest(*mesh), farthest(*authored), 1e-5f);
            // Welded by position, every edge is walked once each way.
            std::map<std::tuple<long, long, long>, int> welded;
            std::vector<int> id;
            for (const glm::vec3& p : mesh->positions()) {
                // Snaps each coordinate to steps of 0.0001, so vertices that share a place but are
                // stored separately get the same key.
                const auto at = [](float v) { return std::lround(v * 1e4f); };
                const auto key = std::make_tuple(at(p.x), at(p.y), at(p.z));
                // The size is read before the insertion, so new positions are numbered 0, 1, 2 and
                // so on. For a known position emplace changes nothing and returns the entry with
                // its earlier number.
                id.push_back(welded.emplace(key, static_cast<int>(welded.size())).first->second);
            }
            std::map<std::pair<int, int>, int> edges;
            const auto& idx = mesh->indices();
            for (std::size_t t = 0; t < idx.size(); t += 3) {
                for (int e = 0; e < 3; ++e) {
                    // Counts directed edges: a triangle a, b, c adds a to b, b to c and, through
                    // the remainder, c back to a.
                    ++edges[{id[idx[t + e]], id[idx[t + (e + 1) % 3]]}];
                }
            }
            for (const auto& [edge, count] : edges) {
                // A count of 2 would mean that two triangles run along the edge in the same
                // direction, so their windings disagree or more than two faces meet there. A
                // missing reverse edge would mean a hole.
                ASSERT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second;
                ASSERT_EQ(edges.count({edge.second, edge.first}), 1u)
                    << "open edge " << edge.first << "-" << edge.second;
            }
        }
    }
}

}  // namespace
}  // namespace engine

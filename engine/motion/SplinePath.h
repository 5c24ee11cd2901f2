#pragma once
// SplinePath: a smooth path through control points given in the local space of its object.
// The curve is a centripetal Catmull-Rom spline (no cusps or loops between close points,
// continuous tangents), open or closed. An arc-length table makes distance mean distance:
// every query takes a distance along the path in world units (the object's scale applies; a
// non-uniform scale is taken as its mean). Closed paths wrap the distance, open ones clamp it.
// The table is rebuilt on the first query after the points change.
//
//   glm::vec3 p = path->EvaluatePosition(distance);      // world space
//   glm::quat r = path->EvaluateOrientation(distance);   // +z along the path, up near world up
//   const SplinePath::Sample at = path->SampleAt(distance);  // all of it from one look-up
//   if (distance >= path->length()) { ... }

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

class SplinePath : public Component {
public:
    static void Reflect(TypeBuilder<SplinePath>& type);

    const std::vector<glm::vec3>& points() const { return points_; }
    void points(std::vector<glm::vec3> value);
    void SetPoint(std::size_t index, const glm::vec3& local);
    void AddPoint(const glm::vec3& local);
    bool closed() const { return closed_; }
    void closed(bool value);

    // Total length in world units.
    float length() const;
    // The distance brought onto the path: wrapped into [0, length) when closed, else clamped.
    float NormalizeDistance(float distance) const;

    glm::vec3 EvaluatePosition(float distance) const;
    // Facing along the path (forward +z, left-handed like Transform), up as near world up as it
    // can be. Where the path has no direction (fewer than two distinct points), the object's.
    glm::quat EvaluateOrientation(float distance) const;
    // Unit direction of travel in world space (zero where the path has none).
    glm::vec3 EvaluateTangent(float distance) const;

    // Everything known at one distance, from one world matrix and one table look-up: what an
    // object that follows the path each frame asks for, rather than the three queries apart.
    struct Sample {
        float distance;  // normalised, world units
        glm::vec3 position;
        glm::vec3 tangent;
        glm::quat orientation;
    };
    Sample SampleAt(float distance) const;

    // Builds the length table at load rather than at the first query in play.
    void Awake() override;

private:
    struct Cubic {
        glm::vec3 a, b, c, d;  // a u^3 + b u^2 + c u + d, u in [0, 1]
        glm::vec3 At(float u) const { return ((a * u + b) * u + c) * u + d; }
        glm::vec3 Slope(float u) const { return (3.0f * a * u + 2.0f * b) * u + c; }
    };
    struct Place {
        std::size_t segment;
        float u;
    };

    void Rebuild() const;
    float LocalLength() const;  // rebuilds the table first when the points changed
    void MarkDirty() { dirty_ = true; }
    glm::vec3 Point(long index) const;  // with phantom ends on open paths, wrapped on closed ones
    float ScaleOf(const glm::mat4& toWorld) const;
    float Normalize(float distance, float total) const;
    Place Locate(float localDistance) const;

    std::vector<glm::vec3> points_;
    bool closed_ = false;

    mutable bool dirty_ = true;
    mutable std::vector<Cubic> segments_;
    mutable std::vector<float> table_;  // local arc length at every sample, kSamples per segment
};

}  // namespace engine

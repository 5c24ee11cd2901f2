#include "engine/motion/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr std::size_t kSamples = 32;  // table entries per segment
constexpr float kKnotFloor = 1e-4f;   // knot spacing of coincident points

// Centripetal knot spacing: the square root of the chord.
float Knot(const glm::vec3& a, const glm::vec3& b) {
    return std::max(std::sqrt(glm::length(b - a)), kKnotFloor);
}

}  // namespace

void SplinePath::points(std::vector<glm::vec3> value) {
    points_ = std::move(value);
    MarkDirty();
}

void SplinePath::SetPoint(std::size_t index, const glm::vec3& local) {
    if (index < points_.size()) {
        points_[index] = local;
        MarkDirty();
    }
}

void SplinePath::AddPoint(const glm::vec3& local) {
    points_.push_back(local);
    MarkDirty();
}

void SplinePath::closed(bool value) {
    closed_ = value;
    MarkDirty();
}

void SplinePath::Awake() {
    LocalLength();
}

glm::vec3 SplinePath::Point(long index) const {
    const long n = static_cast<long>(points_.size());
    if (closed_) {
        return points_[static_cast<std::size_t>(((index % n) + n) % n)];
    }
    if (index < 0) {
        return 2.0f * points_[0] - points_[1];
    }
    if (index >= n) {
        return 2.0f * points_[n - 1] - points_[n - 2];
    }
    return points_[static_cast<std::size_t>(index)];
}

void SplinePath::Rebuild() const {
    dirty_ = false;
    segments_.clear();
    table_.assign(1, 0.0f);
    const std::size_t n = points_.size();
    if (n < 2) {
        return;
    }
    const std::size_t count = closed_ ? n : n - 1;
    segments_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const long k = static_cast<long>(i);
        const glm::vec3 p0 = Point(k - 1), p1 = Point(k), p2 = Point(k + 1), p3 = Point(k + 2);
        const float d01 = Knot(p0, p1), d12 = Knot(p1, p2), d23 = Knot(p2, p3);
        // Tangents of the non-uniform Catmull-Rom segment, scaled to u in [0, 1].
        const glm::vec3 m1 = d12 * ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12);
        const glm::vec3 m2 = d12 * ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23);
        segments_.push_back(
            {2.0f * p1 - 2.0f * p2 + m1 + m2, -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2, m1, p1});
    }
    table_.reserve(count * kSamples + 1);
    float total = 0.0f;
    for (const Cubic& s : segments_) {
        glm::vec3 prev = s.d;
        for (std::size_t k = 1; k <= kSamples; ++k) {
            const glm::vec3 p = s.At(static_cast<float>(k) / kSamples);
            total += glm::length(p - prev);
            table_.push_back(total);
            prev = p;
        }
    }
}

SplinePath::Place SplinePath::Locate(float localDistance) const {
    const float d = std::clamp(localDistance, 0.0f, table_.back());
    const auto it = std::upper_bound(table_.begin(), table_.end(), d);
    std::size_t i = static_cast<std::size_t>(std::distance(table_.begin(), it));
    i = std::clamp<std::size_t>(i, 1, table_.size() - 1) - 1;  // table_[i] <= d <= table_[i + 1]
    const float span = table_[i + 1] - table_[i];
    const float frac = span > 0.0f ? std::clamp((d - table_[i]) / span, 0.0f, 1.0f) : 0.0f;
    return {i / kSamples, (static_cast<float>(i % kSamples) + frac) / kSamples};
}

float SplinePath::ScaleOf(const glm::mat4& toWorld) const {
    const float sx = glm::length(glm::vec3(toWorld[0]));
    const float sy = glm::length(glm::vec3(toWorld[1]));
    const float sz = glm::length(glm::vec3(toWorld[2]));
    const float s = (sx + sy + sz) / 3.0f;
    return s > 1e-6f ? s : 1.0f;
}

float SplinePath::LocalLength() const {
    if (dirty_) {
        Rebuild();
    }
    return table_.back();
}

float SplinePath::length() const {
    return LocalLength() * ScaleOf(transform().localToWorldMatrix());
}

float SplinePath::NormalizeDistance(float distance) const {
    return Normalize(distance, LocalLength() * ScaleOf(transform().localToWorldMatrix()));
}

float SplinePath::Normalize(float distance, float total) const {
    if (total <= 0.0f) {
        return 0.0f;
    }
    if (!closed_) {
        return std::clamp(distance, 0.0f, total);
    }
    float d = std::fmod(distance, total);
    if (d < 0.0f) {
        d += total;
    }
    return d >= total ? 0.0f : d;
}

SplinePath::Sample SplinePath::SampleAt(float distance) const {
    const float localLength = LocalLength();
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    const float scale = ScaleOf(toWorld);
    Sample out{Normalize(distance, localLength * scale), glm::vec3(0.0f), glm::vec3(0.0f),
               glm::quat()};
    glm::vec3 local = points_.empty() ? glm::vec3(0.0f) : points_[0];
    if (!segments_.empty()) {
        const Place at = Locate(out.distance / scale);
        const Cubic& s = segments_[at.segment];
        local = s.At(at.u);
        glm::vec3 slope = s.Slope(at.u);
        if (glm::length(slope) < 1e-6f) {
            slope = s.At(1.0f) - s.At(0.0f);  // a coincident pair of points: step across it
        }
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(slope, 0.0f));
        const float len = glm::length(world);
        out.tangent = len > 1e-6f ? world / len : glm::vec3(0.0f);
    }
    out.position = glm::vec3(toWorld * glm::vec4(local, 1.0f));
    if (out.tangent == glm::vec3(0.0f)) {
        out.orientation = transform().rotation();
    } else {
        // Straight up or down: world up is no help, so the top faces +z.
        const glm::vec3 up =
            std::abs(out.tangent.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        out.orientation = glm::quatLookAtLH(out.tangent, up);
    }
    return out;
}

glm::vec3 SplinePath::EvaluatePosition(float distance) const {
    return SampleAt(distance).position;
}

glm::vec3 SplinePath::EvaluateTangent(float distance) const {
    return SampleAt(distance).tangent;
}

glm::quat SplinePath::EvaluateOrientation(float distance) const {
    return SampleAt(distance).orientation;
}

}  // namespace engine

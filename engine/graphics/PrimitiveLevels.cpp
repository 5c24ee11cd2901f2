#include "engine/graphics/PrimitiveLevels.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Chords per full turn that the levels aim at, finest first. The steps are small enough that an
// object between two of them is not drawn much finer than it needs; below 6 a round thing
// stops reading as round, however small.
constexpr int kLadder[] = {48, 32, 24, 16, 12, 8, 6};
constexpr int kMostCoarser = 5;

bool IsRound(PrimitiveType type) {
    return type != PrimitiveType::Box && type != PrimitiveType::Plane;
}

// Of a circle of this radius drawn as chords each spanning `step` radians.
float Gap(float radius, float step) {
    return std::abs(radius) * (1.0f - std::cos(std::min(step, glm::pi<float>()) * 0.5f));
}

float AroundGap(float radius, int segments) {
    return Gap(radius, glm::two_pi<float>() / static_cast<float>(segments));
}

float Arc(const PrimitiveShape& s) {
    return std::min(std::abs(glm::radians(s.endAngle - s.startAngle)), glm::two_pi<float>());
}

// Latitude bands of one half of a sphere or a capsule.
int HalfRings(const PrimitiveShape& s) {
    return BuiltRings(s) / 2;
}

int AtLeast(float n) {
    return static_cast<int>(std::ceil(n - 1e-3f));
}

// The shape with about n chords per turn on each of its circles, never more than authored.
PrimitiveShape Coarsened(const PrimitiveShape& authored, int n) {
    PrimitiveShape s = authored;
    switch (s.type) {
        case PrimitiveType::Sphere:
        case PrimitiveType::Capsule:
            // A hemisphere's rings / 2 bands span a quarter turn; rings stay even.
            s.segments = std::min(BuiltSegments(authored), n);
            s.rings = 2 * std::min(HalfRings(authored), std::max(2, AtLeast(n / 4.0f)));
            break;
        case PrimitiveType::Cylinder:
        case PrimitiveType::Cone:
            s.segments = std::min(BuiltSegments(authored), n);
            break;
        case PrimitiveType::Torus: {
            // The tube is the smaller circle: the same gap takes fewer sides.
            const float outer = std::abs(s.radius) + std::abs(s.tube);
            const float share = outer > 0.0f ? std::sqrt(std::abs(s.tube) / outer) : 1.0f;
            s.segments = std::min(BuiltSegments(authored), n);
            s.rings = std::min(BuiltRings(authored), std::max(4, AtLeast(n * share)));
            break;
        }
        case PrimitiveType::Disc:
        case PrimitiveType::Ring:
            s.segments = std::min(BuiltSegments(authored),
                                  std::max(1, AtLeast(n * Arc(s) / glm::two_pi<float>())));
            break;
        case PrimitiveType::Box:
        case PrimitiveType::Plane:
            break;
    }
    return s;
}

// Quads of the surface, roughly what a level costs to draw.
int Cells(const PrimitiveShape& s) {
    switch (s.type) {
        case PrimitiveType::Sphere:
        case PrimitiveType::Capsule:
            return BuiltSegments(s) * 2 * HalfRings(s);
        case PrimitiveType::Torus:
            return BuiltSegments(s) * BuiltRings(s);
        case PrimitiveType::Cylinder:
        case PrimitiveType::Cone:
            return BuiltSegments(s);
        default:
            return BuiltSegments(s);
    }
}

}  // namespace

float ChordError(const PrimitiveShape& s) {
    switch (s.type) {
        case PrimitiveType::Sphere:
        case PrimitiveType::Capsule:
            return std::max(AroundGap(s.radius, BuiltSegments(s)),
                            AroundGap(s.radius, 4 * HalfRings(s)));
        case PrimitiveType::Cylinder:
        case PrimitiveType::Cone:
            return AroundGap(s.radius, BuiltSegments(s));
        case PrimitiveType::Torus:
            return std::max(AroundGap(std::abs(s.radius) + std::abs(s.tube), BuiltSegments(s)),
                            AroundGap(s.tube, BuiltRings(s)));
        case PrimitiveType::Disc:
        case PrimitiveType::Ring: {
            const float radius = s.type == PrimitiveType::Disc
                                     ? std::abs(s.radius)
                                     : std::max(std::abs(s.inner), std::abs(s.outer));
            return Gap(radius, Arc(s) / static_cast<float>(BuiltSegments(s)));
        }
        case PrimitiveType::Box:
        case PrimitiveType::Plane:
            break;
    }
    return 0.0f;
}

std::vector<PrimitiveLevel> PrimitiveLevels(const PrimitiveShape& authored) {
    if (!IsRound(authored.type)) {
        return {};
    }
    std::vector<PrimitiveLevel> levels{{authored, ChordError(authored)}};
    for (const int n : kLadder) {
        const PrimitiveShape next = Coarsened(authored, n);
        // A level that saves little is not worth its memory and its own batch.
        if (4 * Cells(next) <= 3 * Cells(levels.back().shape)) {
            levels.push_back({next, ChordError(next)});
            if (static_cast<int>(levels.size()) > kMostCoarser) {
                break;
            }
        }
    }
    return levels;
}

std::size_t CoarsestLevel(std::span<const float> chordErrors, float pixelsPerUnit) {
    for (std::size_t i = chordErrors.size(); i-- > 1;) {
        if (chordErrors[i] * pixelsPerUnit <= kLevelErrorPixels) {
            return i;
        }
    }
    return 0;
}

}  // namespace engine

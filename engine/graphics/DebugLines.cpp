#include "engine/graphics/DebugLines.h"

#include <cmath>
#include <cstdlib>

#include <glm/ext/scalar_constants.hpp>

#include "engine/core/World.h"

namespace engine {

namespace {

bool& Switch() {
    static bool on = std::getenv("FROSTFINGER_DEBUG_LINES") != nullptr;
    return on;
}

constexpr int kCircleSegments = 16;

}  // namespace

bool DebugLines::enabled() {
    return Switch();
}

void DebugLines::enabled(bool on) {
    Switch() = on;
}

void DebugLines::Line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
    if (!Switch()) {
        return;
    }
    if (World* world = World::CurrentOrNull()) {
        world->System<DebugLines>().Add(from, to, color);
    }
}

void DebugLines::Ray(const glm::vec3& origin, const glm::vec3& direction, const glm::vec4& color) {
    Line(origin, origin + direction, color);
}

void DebugLines::WireSphere(const glm::vec3& center, float radius, const glm::vec4& color) {
    if (!Switch()) {
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        glm::vec3 previous = center;
        previous[u] += radius;
        for (int i = 1; i <= kCircleSegments; ++i) {
            const float angle = 2.0f * glm::pi<float>() * static_cast<float>(i) / kCircleSegments;
            glm::vec3 next = center;
            next[u] += radius * std::cos(angle);
            next[v] += radius * std::sin(angle);
            Line(previous, next, color);
            previous = next;
        }
    }
}

void DebugLines::WireCube(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color) {
    if (!Switch()) {
        return;
    }
    const glm::vec3 h = size * 0.5f;
    const auto corner = [&](int i) {
        return center + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    // The twelve edges join corners that differ in one bit.
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (!(i & bit)) {
                Line(corner(i), corner(i | bit), color);
            }
        }
    }
}

void DebugLines::Add(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
    if (frame_ != world_.time().frameCount) {
        segments_.clear();  // keeps its capacity: no allocation frame after frame
        frame_ = world_.time().frameCount;
    }
    segments_.push_back({from, to, color});
}

std::span<const DebugLines::Segment> DebugLines::segments() const {
    if (frame_ != world_.time().frameCount) {
        return {};
    }
    return segments_;
}

}  // namespace engine

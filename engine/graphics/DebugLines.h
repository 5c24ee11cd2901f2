#pragma once
// Debug lines: coloured segments that game code draws during a frame and the renderer shows on
// top of that frame's scene (a developer's view; the game never depends on them). Drawing is
// switched off unless FROSTFINGER_DEBUG_LINES is set (or a test switches it on); when off, the
// draw calls return at once and nothing is stored. Lines last one frame: the first line of a new
// frame drops the last frame's. Main thread only.
//
//   if (engine::DebugLines::enabled()) {                       // skip the work that feeds it
//       engine::DebugLines::Line(from, to, {1, 0, 0, 1});
//       engine::DebugLines::WireSphere(center, 0.05f, color);
//   }

#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/WorldSystem.h"

namespace engine {

class DebugLines : public WorldSystem {
public:
    struct Segment {
        glm::vec3 from;
        glm::vec3 to;
        glm::vec4 color;
    };

    explicit DebugLines(World& world) : WorldSystem(world) {}

    static bool enabled();
    static void enabled(bool on);

    // Into the current world; nothing when switched off.
    static void Line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color);
    static void Ray(const glm::vec3& origin, const glm::vec3& direction, const glm::vec4& color);
    // Three circles, one around each axis.
    static void WireSphere(const glm::vec3& center, float radius, const glm::vec4& color);
    static void WireCube(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color);

    void Add(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color);
    // The lines drawn in the world's current frame.
    std::span<const Segment> segments() const;

private:
    std::vector<Segment> segments_;
    long frame_ = -1;
};

}  // namespace engine

#pragma once
// The one hidden 720 × 1280 window and renderer that every render benchmark draws with.

#include <glm/vec2.hpp>

#include "engine/render/SceneRenderer.h"

namespace BenchRenderer {

inline constexpr glm::ivec2 kScreen{720, 1280};
inline constexpr float kDt = 1.0f / 60.0f;

// Made on first use; throws when there is no GL window to be had.
engine::SceneRenderer& Get();

}  // namespace BenchRenderer

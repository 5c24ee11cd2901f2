#pragma once
// Levels of detail of a round primitive: the authored tessellation, then coarser ones (down to 6
// chords a turn) for when it is drawn so small that they look the same.
//
// Each level carries its chord error: the widest gap between one of the shape's circles and the
// polygon that stands for it, in the shape's units. A level fits where that gap covers at most
// kLevelErrorPixels on screen.

#include <span>
#include <vector>

#include "engine/graphics/PrimitiveShape.h"

namespace engine {

struct PrimitiveLevel {
    PrimitiveShape shape;
    float chordError = 0.0f;
};

inline constexpr float kLevelErrorPixels = 0.5f;

// The authored shape first, then ever coarser ones whose errors never shrink; none for a box or
// a plane.
std::vector<PrimitiveLevel> PrimitiveLevels(const PrimitiveShape& authored);

float ChordError(const PrimitiveShape& shape);

// The index of the coarsest level whose error, at pixelsPerUnit pixels per unit of the shape,
// stays within kLevelErrorPixels; 0 when none does.
std::size_t CoarsestLevel(std::span<const float> chordErrors, float pixelsPerUnit);

}  // namespace engine

#pragma once
// GLSL ES 3.00 sources of the renderer's programs.

#include <span>
#include <string>
#include <string_view>

namespace engine::Shaders {

// Meshes and sprites, instanced: per-instance model and normal matrices, colour and emission; one
// directional light with hemisphere ambient (or unlit), linear fog by distance. Variants
// define TEXTURED (sample uTexture) and TWO_SIDED (back faces lit from behind).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// source with a #define line for each name, after its #version line.
std::string WithDefines(std::string_view source, std::span<const char* const> defines);
// The sky gradient: a full-screen triangle on the far plane, drawn where nothing is nearer.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Particles: camera-facing instanced quads with a soft round edge.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Debug lines: world-space positions with a colour each.
extern const char* const kLineVertex;
extern const char* const kLineFragment;
// Screen-space triangles of the UI: pixel positions, uv, colour; textured, plain colour (SOLID),
// glyph coverage in the atlas's red channel (COVERAGE) or grey scale (GRAY_SCALE).
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::Shaders

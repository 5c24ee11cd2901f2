#pragma once
// Attribute locations shared by the renderer's shaders and vertex arrays.

namespace engine::VertexLayout {

inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kUv = 2;
inline constexpr unsigned kColor = 3;
inline constexpr unsigned kModel = 4;  // four columns: 4..7
inline constexpr unsigned kInstanceColor = 8;
inline constexpr unsigned kInstanceEmission = 9;
inline constexpr unsigned kNormalMatrix = 10;  // three columns: 10..12
// model 16, colour 4, emission 4, normal matrix 9
inline constexpr int kFloatsPerInstance = 33;

}  // namespace engine::VertexLayout

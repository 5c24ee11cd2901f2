#pragma once
// Mesh assets in JSON (Resources path "Meshes/Ring" → assets/Meshes/Ring.json).
//
// A primitive, with blend shapes as second parameter sets of the same primitive:
//   {"primitive": "ring", "inner": 0.1, "outer": 0.3, "segments": 32,
//    "blendShapes": [{"name": "Grow", "outer": 0.6}]}
// Primitive keys (all optional): size [x,y,z], radius, height, tube, inner, outer, startAngle,
// endAngle, segments, rings, subdivisions, center [x,y,z] — see PrimitiveShape. A blend shape
// overrides any of them except the counts (segments, rings, subdivisions), or gives explicit
// "deltaPositions" (and "deltaNormals"), one [x,y,z] per vertex.
//
// Or the geometry itself:
//   {"positions": [[x,y,z], ...], "normals": [...], "uvs": [[u,v], ...],
//    "colors": [[r,g,b,a], ...], "indices": [0, 1, 2, ...],
//    "blendShapes": [{"name": "Open", "positions": [[x,y,z], ...]}]}
// normals are computed when absent; a blend shape gives target "positions" (and "normals") or
// "deltaPositions" (and "deltaNormals"). Triangles wind as Mesh.h says.
//
// Every problem is reported (file, key, what is wrong) and the mesh is then not made.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Mesh.h"

namespace engine {

class FieldContext;

// nullptr when ctx recorded a problem.
std::shared_ptr<Mesh> MeshFromJson(const nlohmann::json& json, FieldContext& ctx);
// From text (comments allowed); problems, one a line, into *problems.
std::shared_ptr<Mesh> ParseMesh(std::string_view jsonText, std::string* problems = nullptr);

}  // namespace engine

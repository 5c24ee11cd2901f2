#pragma once
// Material assets in JSON (Resources path "Materials/Ice" → assets/Materials/Ice.json):
//   {"color": [0.8, 0.9, 1.0, 1.0],      // or "#ccddff", [r,g,b], {"r":..,"g":..,"b":..,"a":..}
//    "texture": "Textures/Ice",          // asset path without extension; "" or absent: none
//    "blend": "opaque",                  // "opaque" | "transparent" | "additive"
//    "lit": true, "doubleSided": false,
//    "emission": [0, 0, 0],
//    "renderQueue": 2000}                // absent: 2000 opaque, 3000 otherwise
// Every key is optional; unknown keys and bad values are reported and the material not made.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/graphics/Material.h"

namespace engine {

class FieldContext;

std::shared_ptr<Material> MaterialFromJson(const nlohmann::json& json, FieldContext& ctx);
std::shared_ptr<Material> ParseMaterial(std::string_view jsonText, std::string* problems = nullptr);

}  // namespace engine

#pragma once
// Parsing JSON text with comments allowed; the problem, with its line and column, on failure.
// Internal to engine/data.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& problem);

}  // namespace engine

#pragma once
// Small helpers shared by the graphics loaders (internal; includes nlohmann/json).

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/data/FieldCodecs.h"
#include "engine/data/FieldContext.h"

namespace engine::graphics_json {

// Reads obj[key] into out when present; false (problem recorded) when it is malformed.
template <class F>
bool ReadKey(const nlohmann::json& obj, std::string_view key, F& out, FieldContext& ctx) {
    const auto it = obj.find(key);
    if (it == obj.end()) {
        return true;
    }
    FieldContext::Part part(ctx, "." + std::string(key));
    return ReadValue(*it, out, ctx);
}

// A problem for every key of obj not among known.
bool OnlyKeys(const nlohmann::json& obj, std::initializer_list<std::string_view> known,
              FieldContext& ctx);

// Parses text with comments; the parse problem goes to ctx.
bool ParseText(std::string_view text, nlohmann::json& out, FieldContext& ctx);

// Joins ctx's problems one a line.
std::string JoinProblems(const FieldContext& ctx);

}  // namespace engine::graphics_json

#pragma once
// Reading the members of a JSON object the same way in every data reader (assets, click
// lists, records). Heavy (nlohmann/json): include it only from .cpp files.
//
//   if (!fields::IsObject(j, ctx)) return nullptr;
//   bool ok = fields::OnlyKeys(j, {"name", "time"}, ctx);   // "unknown key 'tme' (known: ...)"
//   ok = fields::Optional(j, "name", name, ctx) && ok;       // absent: left as it was
//   ok = fields::Required(j, "time", time, ctx) && ok;       // absent: "missing key 'time'"
//
// Key problems name the object (field 'clip.events[0]'); a member's own problems name the
// member (field 'clip.events[0].time'), worded by its FieldCodec: "expected a number, not ...".

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/FieldCodecs.h"
#include "engine/data/FieldContext.h"

namespace engine::fields {

// False (problem recorded) when j is not an object.
bool IsObject(const nlohmann::json& j, FieldContext& ctx);

// A problem for every key of obj not among known; true when there is none.
bool OnlyKeys(const nlohmann::json& obj, std::span<const std::string_view> known,
              FieldContext& ctx);
bool OnlyKeys(const nlohmann::json& obj, std::initializer_list<std::string_view> known,
              FieldContext& ctx);

// Reads obj[key] into out when present; false (problem recorded, out untouched) when malformed.
template <class F>
bool Optional(const nlohmann::json& obj, std::string_view key, F& out, FieldContext& ctx) {
    const auto it = obj.find(key);
    if (it == obj.end()) {
        return true;
    }
    FieldContext::Part part(ctx, "." + std::string(key));
    F value = out;
    if (!ReadValue(*it, value, ctx)) {
        return false;
    }
    out = std::move(value);
    return true;
}

// As Optional, and an absent key is a problem.
template <class F>
bool Required(const nlohmann::json& obj, std::string_view key, F& out, FieldContext& ctx) {
    if (!obj.contains(key)) {
        ctx.MissingKey(key);
        return false;
    }
    return Optional(obj, key, out, ctx);
}

// Calls read(item, i) for each item of the list obj[key] (absent: none), messages naming
// key[i]. False when it is not a list or any read returned false.
template <class Read>
bool ForEach(const nlohmann::json& obj, std::string_view key, FieldContext& ctx, Read&& read) {
    const auto it = obj.find(key);
    if (it == obj.end()) {
        return true;
    }
    FieldContext::Part part(ctx, "." + std::string(key));
    if (!codec::Expect(it->is_array(), *it, "a list [...]", ctx)) {
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < it->size(); ++i) {
        FieldContext::Part item(ctx, i);
        ok = read((*it)[i], i) && ok;
    }
    return ok;
}

// Parses text with comments; the parse problem goes to ctx.
bool ParseText(std::string_view text, nlohmann::json& out, FieldContext& ctx);

// ctx's problems, one a line.
std::string JoinProblems(const FieldContext& ctx);

}  // namespace engine::fields

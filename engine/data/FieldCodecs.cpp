#include "engine/data/FieldCodecs.h"

#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/data/JsonFields.h"

namespace engine::codec {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool ReadHexColor(const std::string& text, glm::vec4& out) {
    if (text.size() != 7 && text.size() != 9) {
        return false;
    }
    if (text[0] != '#') {
        return false;
    }
    glm::vec4 c(1.0f);
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        c[static_cast<int>(k)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = c;
    return true;
}

}  // namespace

std::string KindOf(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::string:
            return "the string " + j.dump();
        case nlohmann::json::value_t::array:
            return "a list of " + std::to_string(j.size());
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "the number " + j.dump();
        default:
            return "an unsupported value";
    }
}

bool Expect(bool ok, const nlohmann::json& j, std::string_view what, FieldContext& ctx) {
    if (!ok) {
        ctx.Error("expected " + std::string(what) + ", not " + KindOf(j));
    }
    return ok;
}

bool ReadFloats(const nlohmann::json& j, float* out, int n, const char* const* keys,
                FieldContext& ctx, std::string_view what) {
    float values[4] = {};
    for (int i = 0; i < n; ++i) {
        values[i] = out[i];
    }
    if (j.is_array() && static_cast<int>(j.size()) == n) {
        for (int i = 0; i < n; ++i) {
            if (!j[i].is_number()) {
                return Expect(false, j, what, ctx);
            }
            values[i] = j[i].get<float>();
        }
    } else if (j.is_object()) {
        std::string_view known[4];
        std::copy(keys, keys + n, known);
        if (!fields::OnlyKeys(
                j, std::span<const std::string_view>(known, static_cast<std::size_t>(n)), ctx)) {
            return false;
        }
        for (int i = 0; i < n; ++i) {
            if (!fields::Optional(j, known[i], values[i], ctx)) {
                return false;
            }
        }
    } else {
        return Expect(false, j, what, ctx);
    }
    for (int i = 0; i < n; ++i) {
        out[i] = values[i];
    }
    return true;
}

bool ReadColor(const nlohmann::json& j, glm::vec4& out, FieldContext& ctx) {
    static const char* const xyzw[] = {"x", "y", "z", "w"};
    static const char* const rgba[] = {"r", "g", "b", "a"};
    constexpr std::string_view what = "[x, y, z, w], a colour \"#rrggbb\" or [r, g, b(, a)]";
    if (j.is_string()) {
        if (!ReadHexColor(j.get<std::string>(), out)) {
            return Expect(false, j, "a colour \"#rrggbb\" or \"#rrggbbaa\"", ctx);
        }
        return true;
    }
    if (j.is_array() && j.size() == 3) {
        glm::vec4 c(out.x, out.y, out.z, 1.0f);
        if (!ReadFloats(j, &c.x, 3, xyzw, ctx, what)) {
            return false;
        }
        out = c;
        return true;
    }
    if (j.is_object() &&
        (j.contains("r") || j.contains("g") || j.contains("b") || j.contains("a"))) {
        return ReadFloats(j, &out.x, 4, rgba, ctx, what);
    }
    return ReadFloats(j, &out.x, 4, xyzw, ctx, what);
}

bool ReadQuat(const nlohmann::json& j, glm::quat& out, FieldContext& ctx) {
    constexpr std::string_view what = "Euler degrees [x, y, z] or {\"x\", \"y\", \"z\", \"w\"}";
    if (j.is_array() && j.size() == 3) {
        static const char* const keys[] = {"x", "y", "z"};
        glm::vec3 euler(0.0f);
        if (!ReadFloats(j, &euler.x, 3, keys, ctx, what)) {
            return false;
        }
        out = Transform::FromEuler(euler);
        return true;
    }
    if (j.is_object() && j.size() == 4 && j.contains("x") && j.contains("y") && j.contains("z") &&
        j.contains("w")) {
        static const char* const keys[] = {"x", "y", "z", "w"};
        float q[4] = {0, 0, 0, 1};
        if (!ReadFloats(j, q, 4, keys, ctx, what)) {
            return false;
        }
        const glm::quat made(q[3], q[0], q[1], q[2]);
        if (glm::length(made) < 1e-6f) {
            ctx.Error("a rotation cannot be the zero quaternion");
            return false;
        }
        out = glm::normalize(made);
        return true;
    }
    return Expect(false, j, what, ctx);
}

bool ReadRefSpec(const nlohmann::json& j, RefSpec& out, FieldContext& ctx) {
    constexpr std::string_view what = "a handle {\"ref\": \"Path/To/Object\"}";
    if (j.is_string()) {
        out.path = j.get<std::string>();
        return true;
    }
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
        return Expect(false, j, what, ctx);
    }
    if (!fields::OnlyKeys(j, {"ref", "component", "index"}, ctx)) {
        return false;
    }
    out.path = j["ref"].get<std::string>();
    if (j.contains("component")) {
        if (!j["component"].is_string()) {
            FieldContext::Part part(ctx, ".component");
            return Expect(false, j["component"], "a type name", ctx);
        }
        out.component = j["component"].get<std::string>();
    }
    if (j.contains("index")) {
        const auto& index = j["index"];
        if (!index.is_number_integer() || index.get<std::int64_t>() < 0 ||
            index.get<std::int64_t>() > 1 << 20) {
            FieldContext::Part part(ctx, ".index");
            return Expect(false, index, "a whole number from 0", ctx);
        }
        out.index = index.get<int>();
    }
    return true;
}

bool IsInt(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        return j.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    return j.is_number_integer() && j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           j.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

bool ReadMethodArg(const nlohmann::json& j, MethodArg& out, FieldContext& ctx) {
    if (j.is_null()) {
        out = std::monostate{};
    } else if (j.is_boolean()) {
        out = j.get<bool>();
    } else if (IsInt(j)) {
        out = j.get<int>();
    } else if (j.is_number()) {
        out = j.get<float>();
    } else if (j.is_string()) {
        out = j.get<std::string>();
    } else {
        return Expect(false, j, "an argument: true/false, a number or a string", ctx);
    }
    return true;
}

bool ReadEnum(const nlohmann::json& j, std::type_index type, std::int64_t& out, FieldContext& ctx) {
    const EnumInfo* info = TypeRegistry::Instance().FindEnum(type);
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        if (!info) {
            ctx.Error("'" + name + "': this enum has no registered names; give its number");
            return false;
        }
        if (const std::int64_t* v = info->ValueOf(name)) {
            out = *v;
            return true;
        }
        std::vector<std::string_view> known;
        for (const auto& [n, v] : info->values) {
            known.push_back(n);
        }
        ctx.UnknownValue(name, known);
        return false;
    }
    if (IsInt(j)) {
        const std::int64_t v = j.get<std::int64_t>();
        if (info && !info->NameOf(v)) {
            ctx.Error("no value " + std::to_string(v) + " in this enum");
            return false;
        }
        out = v;
        return true;
    }
    return Expect(false, j, "a name of the enum", ctx);
}

bool ReadAssetPath(const nlohmann::json& j, std::string& path, FieldContext& ctx) {
    if (j.is_null()) {
        path.clear();
        return true;
    }
    if (!Expect(j.is_string(), j, "an asset path \"Folder/Name\"", ctx)) {
        return false;
    }
    path = j.get<std::string>();
    return true;
}

void AssetMissing(const std::string& path, std::type_index type, FieldContext& ctx) {
    if (!Resources::HasLoader(type)) {
        ctx.Error("no loader is registered for this asset type ('" + path + "')");
    } else if (!Resources::Exists(type, path)) {
        ctx.Error("no asset '" + path + "'");
    } else {
        ctx.Error("the asset '" + path + "' is broken");
    }
}

}  // namespace engine::codec

#include "engine/graphics/JsonFields.h"

#include <algorithm>

namespace engine::graphics_json {

bool OnlyKeys(const nlohmann::json& obj, std::initializer_list<std::string_view> known,
              FieldContext& ctx) {
    bool ok = true;
    for (const auto& item : obj.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            FieldContext::Part part(ctx, "." + item.key());
            ctx.Error("unknown key");
            ok = false;
        }
    }
    return ok;
}

bool ParseText(std::string_view text, nlohmann::json& out, FieldContext& ctx) {
    try {
        out = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        ctx.Error(e.what());
        return false;
    }
}

std::string JoinProblems(const FieldContext& ctx) {
    std::string joined;
    for (const std::string& p : ctx.problems()) {
        joined += p + "\n";
    }
    return joined;
}

}  // namespace engine::graphics_json

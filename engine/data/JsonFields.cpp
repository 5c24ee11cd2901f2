#include "engine/data/JsonFields.h"

#include <algorithm>

#include "engine/data/JsonText.h"

namespace engine::fields {

bool IsObject(const nlohmann::json& j, FieldContext& ctx) {
    return codec::Expect(j.is_object(), j, "an object", ctx);
}

bool OnlyKeys(const nlohmann::json& obj, std::span<const std::string_view> known,
              FieldContext& ctx) {
    bool ok = true;
    for (const auto& item : obj.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            ctx.UnknownKey(item.key(), known);
            ok = false;
        }
    }
    return ok;
}

bool OnlyKeys(const nlohmann::json& obj, std::initializer_list<std::string_view> known,
              FieldContext& ctx) {
    return OnlyKeys(obj, std::span<const std::string_view>(known.begin(), known.size()), ctx);
}

bool ParseText(std::string_view text, nlohmann::json& out, FieldContext& ctx) {
    std::string problem;
    if (!ParseJsonText(text, out, problem)) {
        ctx.Error(problem);
        return false;
    }
    return true;
}

std::string JoinProblems(const FieldContext& ctx) {
    std::string joined;
    for (const std::string& p : ctx.problems()) {
        joined += p + "\n";
    }
    return joined;
}

}  // namespace engine::fields

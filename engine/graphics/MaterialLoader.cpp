#include "engine/graphics/MaterialLoader.h"

#include "engine/data/JsonFields.h"

namespace engine {

using fields::Optional;

std::shared_ptr<Material> MaterialFromJson(const nlohmann::json& j, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return nullptr;
    }
    if (!fields::OnlyKeys(
            j,
            {"name", "color", "texture", "blend", "lit", "doubleSided", "emission", "renderQueue"},
            ctx)) {
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    std::string blend = std::string(BlendModeName(m->blend));
    int queue = 0;
    bool ok = Optional(j, "name", m->name, ctx);
    ok = Optional(j, "color", m->color, ctx) && ok;
    ok = Optional(j, "texture", m->texture, ctx) && ok;
    ok = Optional(j, "blend", blend, ctx) && ok;
    ok = Optional(j, "lit", m->lit, ctx) && ok;
    ok = Optional(j, "doubleSided", m->doubleSided, ctx) && ok;
    ok = Optional(j, "emission", m->emission, ctx) && ok;
    if (j.contains("renderQueue")) {
        ok = Optional(j, "renderQueue", queue, ctx) && ok;
        m->renderQueue(queue);
    }
    if (const auto mode = ParseBlendMode(blend)) {
        m->blend = *mode;
    } else {
        FieldContext::Part part(ctx, ".blend");
        static constexpr std::string_view modes[] = {"opaque", "transparent", "additive"};
        ctx.UnknownValue(blend, modes);
        ok = false;
    }
    return ok ? m : nullptr;
}

std::shared_ptr<Material> ParseMaterial(std::string_view jsonText, std::string* problems) {
    FieldContext ctx("field 'material'");
    nlohmann::json j;
    std::shared_ptr<Material> m;
    if (fields::ParseText(jsonText, j, ctx)) {
        m = MaterialFromJson(j, ctx);
    }
    if (problems) {
        *problems = fields::JoinProblems(ctx);
    }
    return m;
}

}  // namespace engine

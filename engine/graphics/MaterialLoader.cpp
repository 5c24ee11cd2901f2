#include "engine/graphics/MaterialLoader.h"

#include "engine/graphics/JsonFields.h"

namespace engine {

using graphics_json::ReadKey;

std::shared_ptr<Material> MaterialFromJson(const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("a material is an object {...}");
        return nullptr;
    }
    if (!graphics_json::OnlyKeys(
            j,
            {"name", "color", "texture", "blend", "lit", "doubleSided", "emission", "renderQueue"},
            ctx)) {
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    std::string blend = std::string(BlendModeName(m->blend));
    int queue = 0;
    bool ok = ReadKey(j, "name", m->name, ctx);
    ok = ReadKey(j, "color", m->color, ctx) && ok;
    ok = ReadKey(j, "texture", m->texture, ctx) && ok;
    ok = ReadKey(j, "blend", blend, ctx) && ok;
    ok = ReadKey(j, "lit", m->lit, ctx) && ok;
    ok = ReadKey(j, "doubleSided", m->doubleSided, ctx) && ok;
    ok = ReadKey(j, "emission", m->emission, ctx) && ok;
    if (j.contains("renderQueue")) {
        ok = ReadKey(j, "renderQueue", queue, ctx) && ok;
        m->renderQueue(queue);
    }
    if (const auto mode = ParseBlendMode(blend)) {
        m->blend = *mode;
    } else {
        FieldContext::Part part(ctx, ".blend");
        ctx.Error("unknown blend mode '" + blend + "' (opaque, transparent, additive)");
        ok = false;
    }
    return ok ? m : nullptr;
}

std::shared_ptr<Material> ParseMaterial(std::string_view jsonText, std::string* problems) {
    FieldContext ctx("field 'material'");
    nlohmann::json j;
    std::shared_ptr<Material> m;
    if (graphics_json::ParseText(jsonText, j, ctx)) {
        m = MaterialFromJson(j, ctx);
    }
    if (problems) {
        *problems = graphics_json::JoinProblems(ctx);
    }
    return m;
}

}  // namespace engine

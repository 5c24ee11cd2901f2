#include "engine/graphics/MeshLoader.h"

#include "engine/graphics/JsonFields.h"
#include "engine/graphics/Primitives.h"

namespace engine {
namespace {

using graphics_json::OnlyKeys;
using graphics_json::ReadKey;
using nlohmann::json;

// Sizes a blend shape may change; counts would change the vertex layout.
bool ReadShapeSizes(const json& j, PrimitiveShape& s, FieldContext& ctx) {
    bool ok = ReadKey(j, "size", s.size, ctx);
    ok = ReadKey(j, "radius", s.radius, ctx) && ok;
    ok = ReadKey(j, "height", s.height, ctx) && ok;
    ok = ReadKey(j, "tube", s.tube, ctx) && ok;
    ok = ReadKey(j, "inner", s.inner, ctx) && ok;
    ok = ReadKey(j, "outer", s.outer, ctx) && ok;
    ok = ReadKey(j, "startAngle", s.startAngle, ctx) && ok;
    ok = ReadKey(j, "endAngle", s.endAngle, ctx) && ok;
    ok = ReadKey(j, "center", s.center, ctx) && ok;
    return ok;
}

bool ReadDeltas(const json& j, const Mesh& base, BlendShape& shape, FieldContext& ctx) {
    std::vector<glm::vec3> targets, targetNormals;
    bool ok = ReadKey(j, "deltaPositions", shape.deltaPositions, ctx);
    ok = ReadKey(j, "deltaNormals", shape.deltaNormals, ctx) && ok;
    ok = ReadKey(j, "positions", targets, ctx) && ok;
    ok = ReadKey(j, "normals", targetNormals, ctx) && ok;
    if (!ok) {
        return false;
    }
    if (j.contains("positions") == j.contains("deltaPositions")) {
        ctx.Error("give either positions or deltaPositions");
        return false;
    }
    const auto n = static_cast<std::size_t>(base.vertexCount());
    if ((!targets.empty() && targets.size() != n) ||
        (!targetNormals.empty() && targetNormals.size() != n)) {
        ctx.Error("needs one entry per vertex (" + std::to_string(n) + ")");
        return false;
    }
    if (j.contains("positions")) {
        shape.deltaPositions.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            shape.deltaPositions[i] = targets[i] - base.positions()[i];
        }
    }
    if (!targetNormals.empty()) {
        shape.deltaNormals.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            shape.deltaNormals[i] = targetNormals[i] - base.normals()[i];
        }
    }
    return true;
}

bool AddShape(Mesh& mesh, BlendShape shape, FieldContext& ctx) {
    if (!mesh.AddBlendShape(std::move(shape))) {
        ctx.Error("needs one delta per vertex (" + std::to_string(mesh.vertexCount()) + ")");
        return false;
    }
    return true;
}

bool ReadPrimitiveShapes(const json& list, const PrimitiveShape& baseShape, Mesh& mesh,
                         FieldContext& ctx) {
    bool ok = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        FieldContext::Part part(ctx, i);
        const json& j = list[i];
        if (!j.is_object()) {
            ctx.Error("expected an object");
            ok = false;
            continue;
        }
        if (!OnlyKeys(j,
                      {"name", "size", "radius", "height", "tube", "inner", "outer", "startAngle",
                       "endAngle", "center", "deltaPositions", "deltaNormals"},
                      ctx)) {
            ok = false;
            continue;
        }
        BlendShape shape;
        shape.name = "Shape" + std::to_string(i);
        if (!ReadKey(j, "name", shape.name, ctx)) {
            ok = false;
            continue;
        }
        if (j.contains("deltaPositions")) {
            ok = ReadDeltas(j, mesh, shape, ctx) && AddShape(mesh, std::move(shape), ctx) && ok;
            continue;
        }
        PrimitiveShape target = baseShape;
        if (!ReadShapeSizes(j, target, ctx)) {
            ok = false;
            continue;
        }
        const auto grown = BuildPrimitive(target);
        const auto n = static_cast<std::size_t>(mesh.vertexCount());
        shape.deltaPositions.resize(n);
        shape.deltaNormals.resize(n);
        for (std::size_t v = 0; v < n; ++v) {
            shape.deltaPositions[v] = grown->positions()[v] - mesh.positions()[v];
            shape.deltaNormals[v] = grown->normals()[v] - mesh.normals()[v];
        }
        ok = AddShape(mesh, std::move(shape), ctx) && ok;
    }
    return ok;
}

std::shared_ptr<Mesh> PrimitiveFromJson(const json& j, FieldContext& ctx) {
    if (!OnlyKeys(j,
                  {"name", "primitive", "size", "radius", "height", "tube", "inner", "outer",
                   "startAngle", "endAngle", "center", "segments", "rings", "subdivisions",
                   "blendShapes"},
                  ctx)) {
        return nullptr;
    }
    std::string kind;
    std::string name;
    PrimitiveShape shape;
    bool ok = ReadKey(j, "primitive", kind, ctx) && ReadKey(j, "name", name, ctx);
    if (ok) {
        if (const auto type = ParsePrimitiveType(kind)) {
            shape.type = *type;
        } else {
            FieldContext::Part part(ctx, ".primitive");
            ctx.Error("unknown primitive '" + kind +
                      "' (box, sphere, cylinder, cone, capsule, torus, plane, disc, ring)");
            ok = false;
        }
    }
    ok = ReadShapeSizes(j, shape, ctx) && ok;
    ok = ReadKey(j, "segments", shape.segments, ctx) && ok;
    ok = ReadKey(j, "rings", shape.rings, ctx) && ok;
    ok = ReadKey(j, "subdivisions", shape.subdivisions, ctx) && ok;
    if (!ok) {
        return nullptr;
    }
    auto mesh = BuildPrimitive(shape);
    if (!name.empty()) {
        mesh->name = name;
    }
    if (const auto it = j.find("blendShapes"); it != j.end()) {
        FieldContext::Part part(ctx, ".blendShapes");
        if (!it->is_array()) {
            ctx.Error("expected a list [...]");
            return nullptr;
        }
        if (!ReadPrimitiveShapes(*it, shape, *mesh, ctx)) {
            return nullptr;
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> GeometryFromJson(const json& j, FieldContext& ctx) {
    if (!OnlyKeys(j, {"name", "positions", "normals", "uvs", "colors", "indices", "blendShapes"},
                  ctx)) {
        return nullptr;
    }
    std::string name;
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<int> indices;
    bool ok = ReadKey(j, "name", name, ctx);
    ok = ReadKey(j, "positions", positions, ctx) && ok;
    ok = ReadKey(j, "normals", normals, ctx) && ok;
    ok = ReadKey(j, "uvs", uvs, ctx) && ok;
    ok = ReadKey(j, "colors", colors, ctx) && ok;
    ok = ReadKey(j, "indices", indices, ctx) && ok;
    if (!ok) {
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->positions(std::move(positions));
    mesh->uvs(std::move(uvs));
    mesh->colors(std::move(colors));
    std::vector<std::uint32_t> unsignedIndices;
    for (int i : indices) {
        if (i < 0) {
            FieldContext::Part part(ctx, ".indices");
            ctx.Error("negative index " + std::to_string(i));
            return nullptr;
        }
        unsignedIndices.push_back(static_cast<std::uint32_t>(i));
    }
    mesh->indices(std::move(unsignedIndices));
    if (normals.empty()) {
        mesh->RecalculateNormals();
    } else {
        mesh->normals(std::move(normals));
    }
    if (const std::string problem = mesh->Validate(); !problem.empty()) {
        ctx.Error(problem);
        return nullptr;
    }
    if (const auto it = j.find("blendShapes"); it != j.end()) {
        FieldContext::Part part(ctx, ".blendShapes");
        if (!it->is_array()) {
            ctx.Error("expected a list [...]");
            return nullptr;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            FieldContext::Part item(ctx, i);
            const json& s = (*it)[i];
            BlendShape shape;
            shape.name = "Shape" + std::to_string(i);
            if (!s.is_object() ||
                !OnlyKeys(s, {"name", "positions", "normals", "deltaPositions", "deltaNormals"},
                          ctx) ||
                !ReadKey(s, "name", shape.name, ctx) || !ReadDeltas(s, *mesh, shape, ctx) ||
                !AddShape(*mesh, std::move(shape), ctx)) {
                if (!s.is_object()) {
                    ctx.Error("expected an object");
                }
                return nullptr;
            }
        }
    }
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> MeshFromJson(const json& j, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("a mesh is an object {...}");
        return nullptr;
    }
    const std::size_t before = ctx.problems().size();
    auto mesh = j.contains("primitive") ? PrimitiveFromJson(j, ctx) : GeometryFromJson(j, ctx);
    return ctx.problems().size() == before ? mesh : nullptr;
}

std::shared_ptr<Mesh> ParseMesh(std::string_view jsonText, std::string* problems) {
    FieldContext ctx("field 'mesh'");
    json j;
    std::shared_ptr<Mesh> mesh;
    if (graphics_json::ParseText(jsonText, j, ctx)) {
        mesh = MeshFromJson(j, ctx);
    }
    if (problems) {
        *problems = graphics_json::JoinProblems(ctx);
    }
    return mesh;
}

}  // namespace engine

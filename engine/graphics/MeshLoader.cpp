#include "engine/graphics/MeshLoader.h"

#include "engine/data/JsonFields.h"
#include "engine/graphics/Primitives.h"

namespace engine {
namespace {

using fields::OnlyKeys;
using fields::Optional;
using nlohmann::json;

// Sizes a blend shape may change; counts would change the vertex layout.
bool ReadShapeSizes(const json& j, PrimitiveShape& s, FieldContext& ctx) {
    bool ok = Optional(j, "size", s.size, ctx);
    ok = Optional(j, "radius", s.radius, ctx) && ok;
    ok = Optional(j, "height", s.height, ctx) && ok;
    ok = Optional(j, "tube", s.tube, ctx) && ok;
    ok = Optional(j, "inner", s.inner, ctx) && ok;
    ok = Optional(j, "outer", s.outer, ctx) && ok;
    ok = Optional(j, "startAngle", s.startAngle, ctx) && ok;
    ok = Optional(j, "endAngle", s.endAngle, ctx) && ok;
    ok = Optional(j, "center", s.center, ctx) && ok;
    return ok;
}

bool ReadDeltas(const json& j, const Mesh& base, BlendShape& shape, FieldContext& ctx) {
    std::vector<glm::vec3> targets, targetNormals;
    bool ok = Optional(j, "deltaPositions", shape.deltaPositions, ctx);
    ok = Optional(j, "deltaNormals", shape.deltaNormals, ctx) && ok;
    ok = Optional(j, "positions", targets, ctx) && ok;
    ok = Optional(j, "normals", targetNormals, ctx) && ok;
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

bool ReadPrimitiveShape(const json& j, std::size_t index, const PrimitiveShape& baseShape,
                        Mesh& mesh, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx) ||
        !OnlyKeys(j,
                  {"name", "size", "radius", "height", "tube", "inner", "outer", "startAngle",
                   "endAngle", "center", "deltaPositions", "deltaNormals"},
                  ctx)) {
        return false;
    }
    BlendShape shape;
    shape.name = "Shape" + std::to_string(index);
    if (!Optional(j, "name", shape.name, ctx)) {
        return false;
    }
    if (j.contains("deltaPositions")) {
        return ReadDeltas(j, mesh, shape, ctx) && AddShape(mesh, std::move(shape), ctx);
    }
    PrimitiveShape target = baseShape;
    if (!ReadShapeSizes(j, target, ctx)) {
        return false;
    }
    const auto grown = BuildPrimitive(target);
    const auto n = static_cast<std::size_t>(mesh.vertexCount());
    shape.deltaPositions.resize(n);
    shape.deltaNormals.resize(n);
    for (std::size_t v = 0; v < n; ++v) {
        shape.deltaPositions[v] = grown->positions()[v] - mesh.positions()[v];
        shape.deltaNormals[v] = grown->normals()[v] - mesh.normals()[v];
    }
    return AddShape(mesh, std::move(shape), ctx);
}

// Vertices grow with the product of two counts: a bound keeps a file from asking for
// billions of them (and the index arithmetic from overflowing).
bool OptionalCount(const json& j, const char* key, int& count, FieldContext& ctx) {
    constexpr int kMostCount = 1024;
    if (!Optional(j, key, count, ctx)) {
        return false;
    }
    if (count > kMostCount) {
        FieldContext::Part part(ctx, std::string(".") + key);
        ctx.Error("at most " + std::to_string(kMostCount) + ", not " + std::to_string(count));
        return false;
    }
    return true;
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
    bool ok = Optional(j, "primitive", kind, ctx) && Optional(j, "name", name, ctx);
    if (ok) {
        if (const auto type = ParsePrimitiveType(kind)) {
            shape.type = *type;
        } else {
            FieldContext::Part part(ctx, ".primitive");
            static constexpr std::string_view kinds[] = {
                "box", "sphere", "cylinder", "cone", "capsule", "torus", "plane", "disc", "ring"};
            ctx.UnknownValue(kind, kinds);
            ok = false;
        }
    }
    ok = ReadShapeSizes(j, shape, ctx) && ok;
    ok = OptionalCount(j, "segments", shape.segments, ctx) && ok;
    ok = OptionalCount(j, "rings", shape.rings, ctx) && ok;
    ok = OptionalCount(j, "subdivisions", shape.subdivisions, ctx) && ok;
    if (!ok) {
        return nullptr;
    }
    auto mesh = BuildPrimitive(shape);
    if (!name.empty()) {
        mesh->name = name;
    }
    // Each blend shape of a primitive holds a delta for every vertex: a short list of them
    // must not ask for gigabytes.
    constexpr std::size_t kMostVertices = std::size_t{1} << 21;
    const auto shapes = j.contains("blendShapes") && j["blendShapes"].is_array()
                            ? j["blendShapes"].size()
                            : std::size_t{0};
    if (const auto vertices = static_cast<std::size_t>(mesh->vertexCount()) * (shapes + 1);
        vertices > kMostVertices) {
        FieldContext::Part part(ctx, ".blendShapes");
        ctx.Error(std::to_string(mesh->vertexCount()) + " vertices in " +
                  std::to_string(shapes + 1) + " copies, at most " + std::to_string(kMostVertices) +
                  " in all");
        return nullptr;
    }
    const bool shapesOk = fields::ForEach(j, "blendShapes", ctx, [&](const json& s, std::size_t i) {
        return ReadPrimitiveShape(s, i, shape, *mesh, ctx);
    });
    return shapesOk ? mesh : nullptr;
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
    bool ok = Optional(j, "name", name, ctx);
    ok = Optional(j, "positions", positions, ctx) && ok;
    ok = Optional(j, "normals", normals, ctx) && ok;
    ok = Optional(j, "uvs", uvs, ctx) && ok;
    ok = Optional(j, "colors", colors, ctx) && ok;
    ok = Optional(j, "indices", indices, ctx) && ok;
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
    const bool shapesOk = fields::ForEach(j, "blendShapes", ctx, [&](const json& s, std::size_t i) {
        BlendShape shape;
        shape.name = "Shape" + std::to_string(i);
        return fields::IsObject(s, ctx) &&
               OnlyKeys(s, {"name", "positions", "normals", "deltaPositions", "deltaNormals"},
                        ctx) &&
               Optional(s, "name", shape.name, ctx) && ReadDeltas(s, *mesh, shape, ctx) &&
               AddShape(*mesh, std::move(shape), ctx);
    });
    return shapesOk ? mesh : nullptr;
}

}  // namespace

std::shared_ptr<Mesh> MeshFromJson(const json& j, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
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
    if (fields::ParseText(jsonText, j, ctx)) {
        mesh = MeshFromJson(j, ctx);
    }
    if (problems) {
        *problems = fields::JoinProblems(ctx);
    }
    return mesh;
}

}  // namespace engine

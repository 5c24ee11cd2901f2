#include <glm/gtc/epsilon.hpp>

#include "DataFixture.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

// Reads `json` into field `name` of p; the problems, joined.
std::string ReadInto(Probe& p, const char* name, const char* json) {
    const FieldInfo* field = TypeRegistry::Instance().Find<Probe>()->FindField(name);
    EXPECT_TRUE(field) << name;
    FieldContext ctx(std::string("field '") + name + "'");
    const bool ok = field->read(p, nlohmann::json::parse(json), ctx);
    std::string all;
    for (const auto& m : ctx.problems()) {
        all += m + "\n";
    }
    EXPECT_EQ(ok, all.empty()) << all;
    return all;
}

bool Near(const glm::vec4& a, const glm::vec4& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}

TEST_F(DataTest, ColoursReadInEveryNotation) {
    struct Case {
        const char* json;
        glm::vec4 expected;
    };
    for (const Case& c : {Case{R"("#ff8000")", {1, 128 / 255.0f, 0, 1}},
                          Case{R"("#FF800080")", {1, 128 / 255.0f, 0, 128 / 255.0f}},
                          Case{"[0.5, 0.25, 0]", {0.5f, 0.25f, 0, 1}},
                          Case{"[0.1, 0.2, 0.3, 0.4]", {0.1f, 0.2f, 0.3f, 0.4f}},
                          Case{R"({"r": 1, "a": 0.5})", {1, 0, 0, 0.5f}},
                          Case{R"({"x": 2, "w": 3})", {2, 0, 0, 3}}}) {
        Probe p;
        EXPECT_EQ(ReadInto(p, "color", c.json), "") << c.json;
        EXPECT_TRUE(Near(p.color, c.expected)) << c.json;
    }
}

TEST_F(DataTest, RotationsReadAsEulerDegreesOrQuaternions) {
    Probe p;
    ReadInto(p, "turn", "[0, 90, 0]");
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(p.turn * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), 1e-5f)));
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(p.turn * glm::vec3(0, 0, 1),
                                   Transform::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), 1e-6f)));
    ReadInto(p, "turn", R"({"x": 0, "y": 0, "z": 0, "w": 2})");
    EXPECT_EQ(p.turn, glm::quat(1, 0, 0, 0));
}

TEST_F(DataTest, EnumsListsAndRecordsRead) {
    Probe p;
    ReadInto(p, "mode", R"("Fly")");
    EXPECT_EQ(p.mode, Mode::Fly);
    ReadInto(p, "mode", "1");
    EXPECT_EQ(p.mode, Mode::Run);
    ReadInto(p, "numbers", "[3, 1, 2]");
    EXPECT_EQ(p.numbers, (std::vector<int>{3, 1, 2}));
    ReadInto(p, "points", R"([[1, 2, 3], {"y": 5}])");
    EXPECT_EQ(p.points, (std::vector<glm::vec3>{{1, 2, 3}, {0, 5, 0}}));
    ReadInto(p, "records", R"([{"count": 2}, {"weight": 0.5}])");
    ASSERT_EQ(p.records.size(), 2u);
    EXPECT_EQ(p.records[0].count, 2);
    EXPECT_EQ(p.records[0].weight, 1.0f);
    EXPECT_EQ(p.records[1].weight, 0.5f);
    ReadInto(p, "scale", "2.5");
    EXPECT_EQ(p.scale(), 2.5f);
}

TEST_F(DataTest, BadValuesNameThePartAndLeaveTheFieldAlone) {
    struct Case {
        const char* field;
        const char* json;
        const char* problem;
    };
    for (const Case& c : {
             Case{"hp", "1.5", "field 'hp': expected a whole number, not 1.5"},
             Case{"hp", "true", "field 'hp': expected a whole number, not true"},
             Case{"speed", R"("fast")",
                  "field 'speed': expected a number, not the string \"fast\""},
             Case{"label", "3", "field 'label': expected a string, not the number 3"},
             Case{"mode", R"("Walk")", "unknown value 'Walk' (one of Idle, Run, Fly)"},
             Case{"mode", "3", "no value 3 in this enum"},
             Case{"color", R"("#12345g")", "expected a colour"},
             Case{"turn", "[0, 0, 0, 1]", "field 'turn': expected Euler degrees [x, y, z]"},
             Case{"numbers", R"([1, "a", 2.5])", "field 'numbers[1]': expected a whole number"},
             Case{"numbers", R"([1, "a", 2.5])", "field 'numbers[2]': expected a whole number"},
             Case{"points", R"([[1, 2]])",
                  "field 'points[0]': expected [x, y, z], not a list of 2"},
             Case{"records", R"([{"cnt": 1}])",
                  "field 'records[0]': unknown key 'cnt' (known: count, weight, owner)"},
             Case{"points", R"([{"y": 5, "w": 1}])",
                  "field 'points[0]': unknown key 'w' (known: x, y, z)"},
             Case{"target", R"({"ref": "A", "compnent": "Probe"})",
                  "field 'target': unknown key 'compnent' (known: ref, component, index)"},
             Case{"target", R"({"ref": 3})", "expected a handle"},
             Case{"target", R"("Somewhere")", "handles to objects are only allowed in scene"},
             Case{"scale", "[]", "field 'scale': expected a number, not a list of 0"},
         }) {
        Probe p;
        p.hp = 7;
        p.numbers = {9};
        p.scale(3.0f);
        EXPECT_THAT(ReadInto(p, c.field, c.json), HasSubstr(c.problem)) << c.field << " " << c.json;
        EXPECT_EQ(p.hp, 7);
        EXPECT_EQ(p.numbers, std::vector<int>{9});
        EXPECT_EQ(p.scale(), 3.0f);
    }
}

}  // namespace
}  // namespace engine::test

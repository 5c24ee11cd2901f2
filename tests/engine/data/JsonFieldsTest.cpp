#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/JsonFields.h"

namespace engine::test {
namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

struct Thing {
    std::string name = "unset";
    int count = -1;
    std::vector<int> tags;
};

// A reader as the asset loaders write one: every problem reported, good members still read.
bool ReadThing(const json& j, Thing& t, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return false;
    }
    bool ok = fields::OnlyKeys(j, {"name", "count", "tags"}, ctx);
    ok = fields::Required(j, "name", t.name, ctx) && ok;
    ok = fields::Optional(j, "count", t.count, ctx) && ok;
    ok = fields::ForEach(j, "tags", ctx,
                         [&](const json& tag, std::size_t) {
                             int value = 0;
                             const bool read = ReadValue(tag, value, ctx);
                             t.tags.push_back(value);
                             return read;
                         }) &&
         ok;
    return ok;
}

TEST(JsonFieldsTest, ProblemsNameTheObjectOrMemberAndLeaveBadMembersAlone) {
    struct Case {
        const char* json;
        Lines problems;
        std::string name;
        int count;
    };
    const Case cases[] = {
        {R"({"name": "A", "count": 2, "tags": [1, 2]})", {}, "A", 2},
        {R"({"name": "A", "colour": 1, "cnt": 2})",
         {"file: field 'thing': unknown key 'cnt' (known: name, count, tags)",
          "file: field 'thing': unknown key 'colour' (known: name, count, tags)"},
         "A",
         -1},
        {R"({"count": 2})", {"file: field 'thing': missing key 'name'"}, "unset", 2},
        {R"({"name": 3, "count": "2"})",
         {"file: field 'thing.name': expected a string, not the number 3",
          "file: field 'thing.count': expected a whole number, not the string \"2\""},
         "unset",
         -1},
        {R"({"name": "A", "tags": [1, "x", 3]})",
         {"file: field 'thing.tags[1]': expected a whole number, not the string \"x\""},
         "A",
         -1},
        {R"({"name": "A", "tags": {"0": 1}})",
         {"file: field 'thing.tags': expected a list [...], not an object"},
         "A",
         -1},
        {"[1]", {"file: field 'thing': expected an object, not a list of 1"}, "unset", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        FieldContext ctx("file: field 'thing'");
        Thing t;
        EXPECT_EQ(ReadThing(json::parse(c.json), t, ctx), c.problems.empty());
        EXPECT_EQ(ctx.problems(), c.problems);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.count, c.count);
    }
}

TEST(JsonFieldsTest, ParseTextReportsInsteadOfThrowing) {
    struct Case {
        const char* text;
        const char* problem;  // nullptr: parses
    };
    const Case cases[] = {
        {"// a note\n{\"a\": 1 /* inline */}", nullptr},
        {"{\"a\": 1,\n}", "field 'f': malformed JSON: parse error at line 2, column 1"},
        {"[1e400]", "field 'f': malformed JSON: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FieldContext ctx("field 'f'");
        json out;
        EXPECT_EQ(fields::ParseText(c.text, out, ctx), c.problem == nullptr);
        if (c.problem) {
            ASSERT_EQ(ctx.problems().size(), 1u);
            EXPECT_EQ(ctx.problems()[0].rfind(c.problem, 0), 0u) << ctx.problems()[0];
        } else {
            EXPECT_TRUE(ctx.problems().empty());
            EXPECT_EQ(out["a"], 1);
        }
    }
}

}  // namespace
}  // namespace engine::test

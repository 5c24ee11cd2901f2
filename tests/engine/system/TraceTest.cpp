#include "engine/system/Trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    std::string out;
    Trace::AppendJsonString(out, text);
    return out;
}

TEST(TraceJson, EscapesStrings) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\dir)", R"("C:\\dir")"},
        {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\x1f\x7f", "\"\\u001f\x7f\""},
        {"caf\xc3\xa9 \xe2\x9d\x84 \xf0\x9f\x90\xbb",
         "\"caf\xc3\xa9 \xe2\x9d\x84 \xf0\x9f\x90\xbb\""},
        {"bad \xff end", R"("bad \ufffd end")"},
        {"cut \xe2\x9d", R"("cut \ufffd\ufffd")"},
        {"overlong \xc0\xaf", R"("overlong \ufffd\ufffd")"},
        {"surrogate \xed\xa0\x80", R"("surrogate \ufffd\ufffd\ufffd")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quoted(c.in), c.out);
    }
}

TEST(TraceJson, WritesFieldsInOrderWithTheirTypes) {
    const std::string name = "Levels/Level1";
    const std::vector<TraceField> fields = {
        {"t", 12.35},
        {"frame", 741},
        {"event", "LevelFinished"},
        {"success", true},
        {"path", name},
        {"ratio", 0.5f},
        {"big", 1LL << 40},
        {"no", false},
        {"nan", std::nan("")},
        {"inf", std::numeric_limits<double>::infinity()},
        {"we\"ird", -3},
    };
    EXPECT_EQ(Trace::ToJson(fields),
              R"({"t":12.35,"frame":741,"event":"LevelFinished","success":true,)"
              R"("path":"Levels/Level1","ratio":0.5,"big":1099511627776,"no":false,)"
              R"("nan":null,"inf":null,"we\"ird":-3})");
    EXPECT_EQ(Trace::ToJson({}), "{}");
}

TEST(Trace, EmitReachesTheSinkOnlyWhileOneIsInstalled) {
    std::vector<std::string> lines;
    Trace::Emit("Ignored");
    EXPECT_FALSE(Trace::enabled());

    Trace::Sink previous =
        Trace::SetSink([&](std::string_view event, std::span<const TraceField> fields) {
            lines.push_back(std::string(event) + " " + Trace::ToJson(fields));
        });
    EXPECT_TRUE(Trace::enabled());
    Trace::Emit("HapticPulse", {{"style", "Light"}});
    Trace::Emit("StartGame");
    Trace::SetSink(std::move(previous));
    Trace::Emit("AfterwardsIgnored");

    EXPECT_EQ(lines,
              (std::vector<std::string>{R"(HapticPulse {"style":"Light"})", "StartGame {}"}));
    EXPECT_FALSE(Trace::enabled());
}

}  // namespace
}  // namespace engine

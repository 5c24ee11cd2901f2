// The SDK's text tools: the token-table text tool's character rules, code-safe names, the list
// test, and the event-code lookup.

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "sdk/analytics/AdjustEventTxtHelper.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/analytics/Ondrix.h"
#include "sdk/analytics/OndrixController.h"
#include "sdk/analytics/OndrixEvents.h"
#include "sdk/analytics/Utilities.h"

namespace {

using Orvanta::AdjustEventTxtHelper;
using Orvanta::Utilities;

TEST(AdjustEventTxtHelper, TurnsPastedWordsIntoTokenTableStatementsByItsCharacterRules) {
    struct Case {
        const char* what;
        std::string input;
        std::string output;
    };
    const Case cases[] = {
        {"four words, each followed by one white-space character", "a b\nc d ",
         "EventTokens.Add(\"a\"\"b\",\"c\",\"d\");\nEventTokens.Add();"},
        {"empty", "", "EventTokens.Add();"},
        {"one word without white space after it", "level1_start",
         "EventTokens.Add(\"level1_start);"},
        {"two spaces between the second and third word", "a b  c d ",
         "EventTokens.Add(\"a\"\"b\",,\"c\",\"d\");\nEventTokens.Add();"},
        {"leading white space writes nothing", " \t a ", "EventTokens.Add(\"a\");"},
        // Only every other character at a multiple of four quotes breaks the statement.
        {"white space at eight quotes breaks on every other character", "a b c d   e",
         "EventTokens.Add(\"a\"\"b\",\"c\",\"d\");\nEventTokens.Add();\nEventTokens.Add("
         "\"e);"},
        {"other white space counts: tab, no-break space, ideographic space", "a\tb\u00a0c\u3000d ",
         "EventTokens.Add(\"a\"\"b\",\"c\",\"d\");\nEventTokens.Add();"},
        {"a character of several bytes is one character", "\u00e9 ",
         "EventTokens.Add(\"\u00e9\");"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AdjustEventTxtHelper::Convert(c.input), c.output);
    }
}

TEST(AdjustEventTxtHelper, TextDebugReadsTheInputTextAndWritesTheOutputTextEachRunAfresh) {
    engine::World world;
    engine::RegisterUiTypes(engine::TypeRegistry::Instance());
    RegisterAnalyticsTypes(engine::TypeRegistry::Instance());
    const auto file = engine::Template::Parse(R"({
        "name": "Tool",
        "components": [{"type": "AdjustEventTxtHelper", "_inputText": {"ref": "In"},
                        "_outputText": {"ref": "Out"}}],
        "children": [{"name": "In", "components": [{"type": "Text"}]},
                     {"name": "Out", "components": [{"type": "Text"}]}]})",
                                              "Tool.json");
    ASSERT_TRUE(file);
    engine::GameObject& tool = engine::Instantiate(*file);
    auto* helper = tool.GetComponent<AdjustEventTxtHelper>();
    auto* input = tool.transform().Find("In")->gameObject().GetComponent<engine::Text>();
    auto* output = tool.transform().Find("Out")->gameObject().GetComponent<engine::Text>();
    input->text = "a b c d ";
    helper->TextDebug();
    EXPECT_EQ(output->text, "EventTokens.Add(\"a\"\"b\",\"c\",\"d\");\nEventTokens.Add();");
    helper->TextDebug();  // a second run starts from scratch
    EXPECT_EQ(output->text, "EventTokens.Add(\"a\"\"b\",\"c\",\"d\");\nEventTokens.Add();");
    input->text = "";
    helper->TextDebug();
    EXPECT_EQ(output->text, "EventTokens.Add();");
}

TEST(Ondrix, TheFirstOneStaysForTheWholeRunAndASecondRemovesItsOwnObject) {
    engine::World world;
    auto& first = world.CreateGameObject("Sdk").AddComponent<Orvanta::Ondrix>();
    auto& second = world.CreateGameObject("SdkAgain").AddComponent<Orvanta::Ondrix>();
    EXPECT_EQ(Orvanta::Ondrix::Instance(), &first);
    EXPECT_EQ(&first.gameObject().scene(), &world.persistentScene());
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(world.FindGameObject("SdkAgain"));
    EXPECT_EQ(Orvanta::Ondrix::Instance(), &first);
    (void)second;
    world.CreateGameObject("Controller")
        .AddComponent<Orvanta::OndrixController>()
        .InitializeOndrix();
}

TEST(Utilities, MakeSafeForCodeKeepsLettersDigitsAndUnderscoresOnly) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"level end-game", "level_end_game"},
        {"3rd level", "_3rd_level"},
        {"_9", "_9"},
        {"A-b_c", "A_b_c"},
        {"caf\u00e9!", "caf__"},  // one "_" for the two-byte character
        {"", ""},
        {"1", "_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Utilities::MakeSafeForCode(c.in), c.out);
    }
}

TEST(Utilities, IsGenericListIsTrueForListsOfAnyElementAndNothingElse) {
    struct DerivedList : std::vector<int> {};
    const int plain[3] = {1, 2, 3};
    EXPECT_TRUE(Utilities::IsGenericList(std::vector<int>{1, 2}));
    EXPECT_TRUE(Utilities::IsGenericList(std::vector<std::string>{"a"}));
    EXPECT_TRUE(Utilities::IsGenericList(std::vector<int>{}));
    EXPECT_FALSE(Utilities::IsGenericList(std::array<int, 2>{1, 2}));
    EXPECT_FALSE(Utilities::IsGenericList(plain));
    EXPECT_FALSE(Utilities::IsGenericList(std::list<int>{1}));
    EXPECT_FALSE(Utilities::IsGenericList(DerivedList{}));
    EXPECT_FALSE(Utilities::IsGenericList(nullptr));
    EXPECT_FALSE(Utilities::IsGenericList(std::string("list")));
}

Orvanta::OndrixEvents EventsFrom(const char* json) {
    Orvanta::OndrixEvents events;
    engine::FieldContext ctx;
    EXPECT_TRUE(engine::ReadValue(nlohmann::json::parse(json), events, ctx));
    return events;
}

TEST(OndrixEvents, GetEventCodeGivesTheAndroidCodeOfTheFirstAttributionEventOfThatName) {
    const Orvanta::OndrixEvents events = EventsFrom(R"({
        "firebaseEvents": ["level1_start"],
        "facebookEvents": [{"Name": "level2_start", "eventCodeIOS": "f1", "eventCodeAndroid": "f2"}],
        "adjustEvents": [
            {"Name": "level1_start", "eventCodeIOS": "ios1", "eventCodeAndroid": "and1"},
            {"Name": "level1_start", "eventCodeIOS": "ios2", "eventCodeAndroid": "and2"},
            {"Name": "", "eventCodeIOS": "", "eventCodeAndroid": "unnamed"}
        ]})");
    EXPECT_EQ(events.GetEventCode("level1_start"), "and1");
    EXPECT_EQ(events.GetEventCode("Level1_start"), std::nullopt);
    EXPECT_EQ(events.GetEventCode("level2_start"), std::nullopt);  // not an attribution event
    EXPECT_EQ(events.GetEventCode(""), "unnamed");
    EXPECT_EQ(Orvanta::OndrixEvents{}.GetEventCode("level1_start"), std::nullopt);
}

}  // namespace

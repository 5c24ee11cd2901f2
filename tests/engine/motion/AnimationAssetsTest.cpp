#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnimatorFixture.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/motion/AnimationAssets.h"
#include "engine/system/Log.h"
#include "tests/engine/system/TempFolder.h"

namespace engine::test {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) {
        all += l + "\n";
    }
    return all;
}

TEST(AnimationAssetsTest, ReadsAClip) {
    std::vector<std::string> problems;
    auto clip = ParseAnimationClip(R"({
        // comments are allowed
        "name": "IceCrack", "loop": true,
        "curves": [
          { "path": "Cracks", "property": "localScale.y", "keys": [[0, 0], [2, 1]] },
          { "property": "localPosition", "interpolation": "smooth",
            "keys": [[0, [0, 1, 0]], [1, [0, 2, 0]]] },
          { "path": "Cracks", "property": "active", "keys": [[0, false], [0.5, true]] }
        ],
        "events": [
          { "time": 1.8, "function": "ShatterIce", "arg": 3 },
          { "time": 1.2, "function": "EnoughForSuccessShatter" },
          { "time": 1.5, "function": "Note", "arg": "half" },
          { "time": 1.6, "function": "Scale", "arg": 0.5 },
          { "time": 1.7, "function": "Scale", "arg": 3000000000 }
        ]
    })",
                                   &problems);
    ASSERT_TRUE(clip) << Joined(problems);
    EXPECT_EQ(clip->name, "IceCrack");
    EXPECT_TRUE(clip->loop);
    EXPECT_FLOAT_EQ(clip->length, 2.0f);  // the last key, with no length given
    ASSERT_EQ(clip->curves().size(), 3u);
    EXPECT_EQ(clip->curves()[0].channel, 1);
    EXPECT_EQ(clip->curves()[1].curve.arity(), 3);
    EXPECT_EQ(clip->curves()[1].curve.interpolation(), ClipInterpolation::Smooth);
    EXPECT_EQ(clip->curves()[2].curve.interpolation(), ClipInterpolation::Constant);
    ASSERT_EQ(clip->events().size(), 5u);
    EXPECT_EQ(clip->events()[0].function, "EnoughForSuccessShatter");
    EXPECT_EQ(clip->events()[1].arg, MethodArg(std::string("half")));
    EXPECT_EQ(clip->events()[2].arg, MethodArg(0.5f));
    EXPECT_EQ(clip->events()[3].arg, MethodArg(3e9f));  // too big for an int: kept as a number
    EXPECT_EQ(clip->events()[4].arg, MethodArg(3));
}

TEST(AnimationAssetsTest, BrokenFilesNameEveryProblem) {
    struct Case {
        const char* text;
        std::vector<const char*> expected;
    };
    const Case clips[] = {
        {"{ not json", {"field 'clip': malformed JSON: parse error at line 1, column 4"}},
        {R"({"lenght": 2, "curves": [{"property": "localPosition.q", "keys": [[0, 1]]}]})",
         {"field 'clip': unknown key 'lenght' (known: name, length, loop, curves, events)",
          "field 'clip.curves[0]': unknown property 'localPosition.q'"}},
        {R"({"curves": [{"property": "localScale", "keys": [[0, 1], [1, [1, 2]]]}]})",
         {"curves[0].keys[1]': has 2 values", "takes 3 value(s) per key"}},
        {R"({"curves": [{"keys": [[-1, 0]]}], "events": [{"time": 1}, {"function": "F"}]})",
         {"curves[0]': missing key 'property'", "events[0]': missing key 'function'",
          "events[1]': missing key 'time'"}},
        {R"({"length": -1, "curves": [{"property": "active", "keys": [[0, "on"]]}]})",
         {"length': expected 0 or more, not the number -1",
          "keys[0]': expected a number, a bool or a list of 1 to 4 numbers, not the string"}},
        {R"({"length": 1e39, "events": [{"time": -1e39, "function": "F"}]})",
         {"length': expected a number from -3.4e38 to 3.4e38, not the number 1e+39",
          "events[0].time': expected a number from -3.4e38"}},
    };
    for (const Case& c : clips) {
        std::vector<std::string> problems;
        EXPECT_FALSE(ParseAnimationClip(c.text, &problems)) << c.text;
        const std::string all = Joined(problems);
        for (const char* e : c.expected) {
            EXPECT_NE(all.find(e), std::string::npos) << "missing '" << e << "' in\n" << all;
        }
    }
    const Case controllers[] = {
        {R"({"states": []})", {"expected at least one state"}},
        {R"({"parameters": [{"name": "a", "type": "bool"}, {"name": "a", "type": "int"},
                            {"name": "b", "type": "vector"}, {"name": "c", "type": "int"},
                            {"name": "d", "type": "int", "default": 1.5},
                            {"name": "e", "type": "int", "default": 4294967296}],
             "states": [{"name": "S", "clip": "Clips/Missing"}, {"name": "S"}],
             "defaultState": "T",
             "transitions": [{"from": "S", "to": "Nowhere"},
                             {"from": "*", "to": "S", "conditions": [
                                {"parameter": "a", "mode": "greater", "value": 1},
                                {"parameter": "z"}, {"parameter": "c", "mode": "less"},
                                {"parameter": "c", "mode": "sometimes", "value": 1}]}]})",
         {"parameters[1].name': a second parameter 'a'",
          "parameters[2].type': unknown value 'vector' (one of bool, trigger, float, int)",
          "parameters[4].default': expected a whole number, not the number 1.5",
          "parameters[5].default': expected a whole number", "states[0].clip': no clip",
          "states[1].name': a second state 'S'", "field 'controller.defaultState': no state 'T'",
          "transitions[0]': no transition from 'S' to 'Nowhere'",
          "conditions[0].mode': 'a' is not a number", "conditions[1].parameter': no parameter 'z'",
          "conditions[2]': missing key 'value'",
          "conditions[3].mode': unknown value 'sometimes' (one of if, ifNot,"}},
    };
    for (const Case& c : controllers) {
        std::vector<std::string> problems;
        EXPECT_FALSE(ParseAnimatorController(c.text, &problems)) << c.text;
        const std::string all = Joined(problems);
        for (const char* e : c.expected) {
            EXPECT_NE(all.find(e), std::string::npos) << "missing '" << e << "' in\n" << all;
        }
    }
}

// Clip and controller files under a scratch assets root, loaded by path and used by a template.
class AnimationFilesTest : public AnimatorFixture {
protected:
    // A folder of its own (tests run side by side in separate processes).
    AnimationFilesTest() : root_(folder_.path) {
        Resources::Clear();
        Resources::SetRoot(root_);
    }
    ~AnimationFilesTest() override {
        Resources::Clear();
        Resources::SetRoot(FF_ASSETS_DIR);
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

    engine::testing::TempFolder folder_;
    std::filesystem::path root_;
};

TEST_F(AnimationFilesTest, ControllerFileDrivesATemplatedAnimator) {
    Write("Clips/Saw.json", R"({"length": 1.0,
        "curves": [{"path": "Blade", "property": "localPosition.x", "keys": [[0, 0], [1, 2]]}],
        "events": [{"time": 1.0, "function": "Note", "arg": "finished"}]})");
    Write("Controllers/Saw.json", R"({
        "parameters": [{"name": "cut", "type": "trigger"}, {"name": "rate", "type": "float",
                        "default": 0.5}],
        "states": [{"name": "Ready", "clip": {"length": 1, "loop": true}},
                   {"name": "Saw", "clip": "Clips/Saw", "speed": 2}],
        "transitions": [{"from": "Ready", "to": "Saw", "conditions": [
            {"parameter": "cut"}, {"parameter": "rate", "mode": "greater", "value": 0.25}]}]})");
    Write("Tools/Saw.json", R"({"name": "Saw",
        "components": [{"type": "EventRecorder"},
                       {"type": "Animator", "controller": "Controllers/Saw", "speed": 0.5}],
        "children": [{"name": "Blade"}]})");

    auto controller = Resources::Load<AnimatorController>("Controllers/Saw");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->name, "Saw");
    EXPECT_EQ(controller->states()[1].clip, Resources::Load<AnimationClip>("Clips/Saw"));
    auto saw = Template::Load("Tools/Saw");
    ASSERT_TRUE(saw);
    EXPECT_TRUE(saw->problems().empty()) << Joined(saw->problems());

    GameObject& made = Instantiate(*saw);
    auto& animator = *made.GetComponent<Animator>();
    auto& rec = *made.GetComponent<EventRecorder>();
    EXPECT_EQ(animator.controller(), controller);
    EXPECT_FLOAT_EQ(animator.speed, 0.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("rate"), 0.5f);
    animator.SetTrigger("cut");
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Saw"));
    Frames(60);  // 0.5 x 2: one clip second per second
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"finished"}));
    EXPECT_FLOAT_EQ(made.FindChild("Blade")->transform().localPosition().x, 2.0f);
}

TEST_F(AnimationFilesTest, ABrokenFileDoesNotLoad) {
    Write("Clips/Bad.json", R"({"curves": [{"property": "wobble", "keys": [[0, 1]]}]})");
    std::vector<std::string> errors;
    const Log::Sink previous = Log::SetSink([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    EXPECT_FALSE(Resources::Load<AnimationClip>("Clips/Bad"));
    Log::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Clips/Bad.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("unknown property 'wobble'"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace engine::test

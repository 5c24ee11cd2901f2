#include "DataFixture.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

Probe& ProbeOf(GameObject& go) {
    return *go.GetComponent<Probe>();
}

TEST_F(DataTest, ClickListsCallByNameWithArgumentsAndSkipDeadTargets) {
    auto panel = Template::Parse(R"({"name": "Panel", "children": [
        {"name": "Button", "components": [{"type": "Probe", "onClick": [
            {"target": {"ref": "Door"}, "component": "Probe", "method": "Add", "arg": 4},
            {"target": "Door", "component": "Probe", "method": "Say", "arg": "open"},
            {"target": "Door", "component": "Probe", "method": "Ping"},
            {"target": "Lamp", "component": "GameObject", "method": "SetActive", "arg": false}]}]},
        {"name": "Door", "components": [{"type": "Probe"}]},
        {"name": "Lamp"}]})",
                                 "Panel.json");
    EXPECT_TRUE(log.errors.empty()) << log.All();
    GameObject& made = Instantiate(*panel);
    Probe& button = ProbeOf(*made.FindChild("Button"));
    GameObject& door = *made.FindChild("Door");
    ASSERT_EQ(button.onClick.size(), 4u);
    button.onClick.Invoke();
    EXPECT_EQ(ProbeOf(door).calls, (std::vector<std::string>{"Add 4", "Say open", "Ping"}));
    EXPECT_FALSE(made.FindChild("Lamp")->activeSelf());

    world.Destroy(&door);
    world.Step(1.0f / 60.0f);
    button.onClick.Invoke();
    EXPECT_EQ(log.errors.size(), 3u) << log.All();
    EXPECT_THAT(log.All(), HasSubstr("click list: Probe.Add: the target object is gone"));
}

TEST_F(DataTest, ClickListsMadeInCodeReportBadEntriesAndRunTheRest) {
    GameObject& go = world.CreateGameObject("Target");
    Probe& p = go.AddComponent<Probe>();
    ClickList list;
    list.Add(&go, "Probe", "Missing");
    list.Add(&go, "ProbeChild", "Ping");
    list.Add(&go, "Probe", "Add", std::string("many"));
    list.Add(&go, "Probe", "Add", 1);
    list.Invoke();
    EXPECT_EQ(p.calls, std::vector<std::string>{"Add 1"});
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_THAT(log.errors[0], HasSubstr("'Probe' has no method 'Missing'"));
    EXPECT_THAT(log.errors[1], HasSubstr("'Target' has no component 'ProbeChild'"));
    EXPECT_THAT(log.errors[2], HasSubstr("'Probe.Add' takes a whole number"));
}

TEST_F(DataTest, BadClickListEntriesAreLoadProblems) {
    Template::Parse(R"({"name": "B", "components": [{"type": "Probe", "onClick": [
        {"target": ".", "component": "Probe", "method": "Nope"},
        {"target": "Gone", "component": "Probe", "method": "Ping"},
        {"target": ".", "component": "ProbeChild", "method": "Ping"},
        {"target": ".", "component": "Probe", "method": "Add", "arg": "x"},
        {"target": ".", "method": "Ping"},
        {"target": ".", "component": "Probe", "method": "Ping", "methd": "Ping"}]}]})",
                    "B.json");
    const std::string at = "B.json: object 'B': component 'Probe': field 'onClick";
    EXPECT_THAT(log.All(), HasSubstr(at + "[0]': 'Probe' has no method 'Nope'"));
    EXPECT_THAT(log.All(), HasSubstr(at + "[1].target': no object 'Gone' in this file"));
    EXPECT_THAT(log.All(), HasSubstr(at + "[2].target': '.' has no component 'ProbeChild'"));
    EXPECT_THAT(log.All(), HasSubstr(at + "[3]': the argument does not fit 'Probe.Add'"));
    EXPECT_THAT(log.All(), HasSubstr(at + "[4]': missing key 'component'"));
    EXPECT_THAT(
        log.All(),
        HasSubstr(at + "[5]': unknown key 'methd' (known: target, component, method, arg)"));
}

}  // namespace
}  // namespace engine::test

#include <glm/gtc/epsilon.hpp>

#include "DataFixture.h"
#include "engine/core/Transform.h"
#include "engine/data/BoundedJson.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneFiles.h"
#include "engine/data/Template.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr float kDt = 1.0f / 60.0f;

Probe& ProbeOf(GameObject& go, int index = 0) {
    return *go.GetComponents<Probe>().at(index);
}

constexpr const char* kBear = R"({
    // a root with handles to itself and into its children
    "name": "Bear",
    "components": [{"type": "Probe", "hp": 3, "label": "bear",
                    "buddy": {"ref": "Head"}, "target": {"ref": "."},
                    "pivot": {"ref": "Head", "component": "Transform"},
                    "friends": [{"ref": "Head"}, {"ref": "Head", "component": "Probe", "index": 1}],
                    "record": {"count": 2, "owner": "Head/Ear"}}],
    "children": [{"name": "Head",
                  "components": [{"type": "Probe", "label": "first"},
                                 {"type": "Probe", "label": "second"}],
                  "children": [{"name": "Ear"}]}]
})";

TEST_F(DataTest, HandlesInsideAnInstancePointIntoItsOwnCopy) {
    auto bear = Template::Parse(kBear, "Bear.json");
    ASSERT_TRUE(bear);
    EXPECT_TRUE(bear->problems().empty()) << log.All();
    GameObject& a = Instantiate(*bear);
    GameObject& b = Instantiate(*bear);
    for (GameObject* copy : {&a, &b}) {
        GameObject* head = copy->FindChild("Head");
        ASSERT_TRUE(head);
        Probe& p = ProbeOf(*copy);
        EXPECT_EQ(p.buddy.get(), &ProbeOf(*head, 0));
        EXPECT_EQ(p.target.get(), copy);
        EXPECT_EQ(p.pivot.get(), &head->transform());
        ASSERT_EQ(p.friends.size(), 2u);
        EXPECT_EQ(p.friends[0].get(), &ProbeOf(*head, 0));
        EXPECT_EQ(p.friends[1].get(), &ProbeOf(*head, 1));
        EXPECT_EQ(p.record.owner.get(), copy->FindChild("Head/Ear"));
    }
    ProbeOf(a).hp = 99;
    EXPECT_EQ(ProbeOf(b).hp, 3);
    world.Destroy(&a);
    world.Step(kDt);
    EXPECT_TRUE(ProbeOf(b).buddy);
    EXPECT_EQ(ProbeOf(b).buddy->label, "first");
    EXPECT_TRUE(log.errors.empty()) << log.All();
}

TEST_F(DataTest, EveryAwakeSeesTheFinishedTreeAndComesBeforeAnyStart) {
    auto file = Template::Parse(R"({"name": "Root",
        "components": [{"type": "Probe", "hp": 1, "buddy": {"ref": "Kid"}}],
        "children": [{"name": "Kid", "components": [{"type": "Probe", "hp": 2}]}]})",
                                "Root.json");
    GameObject& root = Instantiate(*file);
    Probe& kid = ProbeOf(*root.FindChild("Kid"));
    EXPECT_TRUE(ProbeOf(root).awokeWithFields);
    EXPECT_TRUE(kid.awokeWithFields);
    EXPECT_EQ(ProbeOf(root).buddy.get(), &kid);  // set before Awake, though Kid came later
    EXPECT_EQ(order, (std::vector<std::string>{"Awake Root", "Awake Kid"}));
    world.Step(kDt);
    EXPECT_EQ(order,
              (std::vector<std::string>{"Awake Root", "Awake Kid", "Start Root", "Start Kid"}));
}

TEST_F(DataTest, APrefabFieldInstantiatedFromAwakeWakesBeforeAnyStart) {
    Write("Prefabs/Egg.json", R"({"name": "Egg", "components": [{"type": "Probe", "hp": 5}]})");
    auto nest = Template::Parse(R"({"name": "Nest", "components": [{"type": "Spawner",
        "prefab": "Prefabs/Egg"}], "children": [{"name": "Twig", "components": [{"type": "Probe", "hp": 1}]}]})",
                                "Nest.json");
    GameObject& made = Instantiate(*nest);
    Spawner* spawner = made.GetComponent<Spawner>();
    ASSERT_TRUE(spawner->spawned);
    EXPECT_EQ(spawner->spawned->transform().parent(), &made.transform());
    EXPECT_EQ(ProbeOf(*spawner->spawned).hp, 5);
    world.Step(kDt);
    // The egg wakes inside the spawner's Awake, when its own instantiation finishes.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Awake Egg", "Awake Twig", "Start Egg", "Start Twig"}));
    EXPECT_TRUE(log.errors.empty()) << log.All();
}

TEST_F(DataTest, InactiveObjectsAndDisabledComponentsStayAsleep) {
    auto file = Template::Parse(R"({"name": "Root", "tag": "Player", "layer": 3,
        "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
        "children": [{"name": "Off", "active": false, "components": [{"type": "Probe"}]},
                     {"name": "Quiet", "components": [{"type": "Probe", "enabled": false}]}]})",
                                "Root.json");
    GameObject& root = Instantiate(*file);
    EXPECT_EQ(root.tag(), "Player");
    EXPECT_EQ(root.layer(), 3);
    EXPECT_EQ(root.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(root.transform().localScale(), glm::vec3(2));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(root.transform().forward(), glm::vec3(1, 0, 0), 1e-5f)));
    EXPECT_FALSE(root.FindChild("Off")->activeSelf());
    EXPECT_FALSE(ProbeOf(*root.FindChild("Off")).awake);
    EXPECT_FALSE(ProbeOf(*root.FindChild("Quiet")).enabled());
    EXPECT_TRUE(log.errors.empty()) << log.All();
}

TEST_F(DataTest, NestedTemplatesTakeOverridesAndKeepTheirOwnHandles) {
    Write("Characters/Bear.json", R"({"name": "Bear",
        "components": [{"type": "Probe", "hp": 10, "buddy": {"ref": "Paw"}}],
        "children": [{"name": "Paw", "components": [{"type": "Probe", "label": "paw"}]},
                     {"name": "Eye"}]})");
    Write("Characters/Cub.json", R"({"name": "Cub", "children": [
        {"template": "Characters/Bear", "name": "Inner", "overrides": {"Paw": {"Probe": {"hp": 4}}}}]})");
    auto level = Template::Parse(R"({"name": "Level", "children": [
        {"template": "Characters/Bear", "name": "BigBear", "transform": {"position": [1, 2, 3]},
         "overrides": {
            "": {"Probe": {"hp": 50}},
            "Paw": {"name": "Claw", "Probe": {"label": "claw", "target": {"ref": "Small"}}},
            "Eye": {"active": false, "transform": {"scale": [1, 2, 1]}}},
         "children": [{"name": "Hat"}]},
        {"template": "Characters/Bear", "name": "Small"},
        {"template": "Characters/Cub"},
        {"name": "Watcher", "components": [{"type": "Probe", "buddy": {"ref": "BigBear/Claw"}}]}]})",
                                 "Level.json");
    ASSERT_TRUE(level);
    EXPECT_TRUE(log.errors.empty()) << log.All();
    GameObject& root = Instantiate(*level);
    GameObject* big = root.FindChild("BigBear");
    GameObject* small = root.FindChild("Small");
    ASSERT_TRUE(big && small);
    EXPECT_EQ(ProbeOf(*big).hp, 50);
    EXPECT_EQ(big->transform().localPosition(), glm::vec3(1, 2, 3));
    GameObject* claw = big->FindChild("Claw");
    ASSERT_TRUE(claw);
    EXPECT_EQ(ProbeOf(*claw).label, "claw");
    EXPECT_EQ(ProbeOf(*claw).target.get(), small);          // written in the outer file
    EXPECT_EQ(ProbeOf(*big).buddy.get(), &ProbeOf(*claw));  // written in Bear, survives the rename
    EXPECT_FALSE(big->FindChild("Eye")->activeSelf());
    EXPECT_EQ(big->FindChild("Eye")->transform().localScale(), glm::vec3(1, 2, 1));
    EXPECT_TRUE(big->FindChild("Hat"));
    EXPECT_EQ(ProbeOf(*small).hp, 10);
    EXPECT_EQ(ProbeOf(*small).buddy.get(), &ProbeOf(*small->FindChild("Paw")));
    EXPECT_EQ(ProbeOf(*root.FindChild("Cub/Inner/Paw")).hp, 4);
    EXPECT_EQ(ProbeOf(*root.FindChild("Watcher")).buddy.get(), &ProbeOf(*claw));
}

TEST_F(DataTest, BrokenSceneFileLoadsItsSoundPartsAndNamesEveryProblem) {
    Write("Scenes/Game.json", R"({"objects": [
        {"name": "Level", "children": [{"name": "Area2", "children": [
            {"name": "Drill", "layer": "Nope", "components": [
                {"type": "Probe", "hp": "lots", "label": "kept", "hpp": 1, "buddy": {"ref": "Nowhere"}},
                {"type": "Rigidbodyy"}]},
            {"template": "Missing/Thing", "name": "Ghost"}]}]},
        {"name": "Player", "layer": 4294967296,
         "components": [{"type": "Probe", "target": {"ref": "Level/Area2/Drill"},
                                           "mode": "Walk", "color": "#12", "buddy": {"ref": "Level"}}]}]})");
    SceneFiles::Install(world);
    EXPECT_TRUE(world.LoadSceneNow("Game"));
    const std::string file = "Scenes/Game.json: ";
    const std::string drill = file + "object 'Level/Area2/Drill': ";
    for (const std::string& expected : std::vector<std::string>{
             drill +
                 "component 'Probe': field 'hp': expected a whole number, not the string \"lots\"",
             drill + "component 'Probe': unknown field 'hpp'",
             drill + "component 'Probe': field 'buddy': no object 'Nowhere' in this file",
             drill + "unknown component type 'Rigidbodyy'",
             drill + "field 'layer': unknown layer \"Nope\"",
             file + "object 'Level/Area2/Ghost': no template 'Missing/Thing'",
             // past an int, not cut down to layer 0
             file +
                 "object 'Player': field 'layer': expected a layer name or a number from 0 to 31",
             file +
                 "object 'Player': component 'Probe': field 'mode': unknown value 'Walk' (one of "
                 "Idle, Run, Fly)",
             file + "object 'Player': component 'Probe': field 'color': expected a colour "
                    "\"#rrggbb\" or \"#rrggbbaa\", not the string \"#12\"",
             // which component a handle takes is known once the objects exist
             file + "object 'Player': component 'Probe': field 'buddy': 'Level' has no component "
                    "of the handle's type"}) {
        EXPECT_THAT(log.All(), HasSubstr(expected));
    }
    GameObject* level = world.activeScene().FindRoot("Level");
    GameObject* player = world.activeScene().FindRoot("Player");
    ASSERT_TRUE(level && player);
    GameObject* drillObject = level->FindChild("Area2/Drill");
    ASSERT_TRUE(drillObject);
    EXPECT_EQ(ProbeOf(*drillObject).label, "kept");
    EXPECT_EQ(ProbeOf(*drillObject).hp, 0);
    EXPECT_EQ(ProbeOf(*player).target.get(), drillObject);
    EXPECT_EQ(world.activeScene().name(), "Game");
}

TEST_F(DataTest, MalformedJsonGivesLineAndColumnAndNoCrash) {
    struct Case {
        const char* text;
        const char* where;
    };
    for (const Case& c :
         {Case{"{\n  \"name\": \"A\",\n  \"children\": [\n}", "line 4, column 1"},
          Case{"{\"name\": \"A\"", "line 1, column 13"},
          Case{"\x01\x02garbage", "line 1, column 1"}, Case{"", "line 1, column 1"},
          Case{"{\"name\": \"A\", \"layer\": 1e400}", "number overflow parsing '1e400'"}}) {
        log.errors.clear();
        EXPECT_FALSE(Template::Parse(c.text, "Bad.json"));
        ASSERT_EQ(log.errors.size(), 1u) << c.text;
        EXPECT_THAT(log.errors[0], HasSubstr("Bad.json: malformed JSON"));
        EXPECT_THAT(log.errors[0], HasSubstr(c.where));
    }
    Write("Scenes/Broken.json", "{\"objects\": [ {\"name\": \"A\", } ]}");
    log.errors.clear();
    SceneFiles::Install(world);
    EXPECT_FALSE(world.LoadSceneNow("Broken"));
    EXPECT_THAT(log.All(), HasSubstr("Scenes/Broken.json: malformed JSON"));
    EXPECT_THAT(log.All(), HasSubstr("line 1, column 29"));
}

TEST_F(DataTest, NestingPastTheBoundIsRefusedNamingTheFile) {
    // A field nested this deep once overflowed the stack while the compiled value was copied.
    auto fieldNested = [](int depth) {
        return R"({"name": "L", "components": [{"type": "Probe", "note": )" +
               std::string(depth, '[') + std::string(depth, ']') + "}]}";
    };
    for (int depth : {kMaxJsonDepth + 1, 10000, 100000}) {
        Write("Levels/Deep.json", fieldNested(depth));
        Resources::UnloadUnused();
        log.errors.clear();
        EXPECT_FALSE(Template::Load("Levels/Deep")) << depth;
        EXPECT_THAT(log.All(),
                    HasSubstr("Levels/Deep.json: malformed JSON: nested deeper than 256"))
            << depth;
    }
    // At the bound the document parses; the field's own check reports the wrong shape.
    log.errors.clear();
    Template::Parse(fieldNested(kMaxJsonDepth - 3), "Levels/AtBound.json");
    EXPECT_THAT(log.All(), Not(HasSubstr("nested deeper")));
    EXPECT_THAT(log.All(), HasSubstr("Levels/AtBound.json: object 'L': component 'Probe'"));
}

TEST_F(DataTest, AChainOfNestedFilesIsBounded) {
    // Every file a load goes through is a level of recursion.
    constexpr int kChain = 100;
    for (int i = 0; i < kChain; ++i) {
        Write("Chain/T" + std::to_string(i) + ".json",
              R"({"name": "T)" + std::to_string(i) + R"(", "children": [{"template": "Chain/T)" +
                  std::to_string(i + 1) + R"("}]})");
    }
    Write("Chain/T" + std::to_string(kChain) + ".json", R"({"name": "End"})");
    log.errors.clear();
    Template::Load("Chain/T0");
    EXPECT_THAT(log.All(), HasSubstr("files nested in one another"));
    Resources::UnloadUnused();
    log.errors.clear();
    EXPECT_TRUE(Template::Load("Chain/T60"));  // a short chain still loads
    EXPECT_TRUE(log.errors.empty()) << log.All();
}

TEST_F(DataTest, TemplatesThatIncludeThemselvesAreRefused) {
    Write("A.json", R"({"name": "A", "children": [{"template": "B"}]})");
    Write("B.json", R"({"name": "B", "children": [{"template": "A"}]})");
    auto a = Template::Load("A");
    ASSERT_TRUE(a);
    EXPECT_THAT(log.All(), HasSubstr("A.json: includes itself"));
    EXPECT_THAT(log.All(), HasSubstr("B.json: object 'B/A': the template 'A' could not be loaded"));
    GameObject& made = Instantiate(*a);
    EXPECT_TRUE(made.FindChild("B"));
}

TEST_F(DataTest, OverridesThatMissAreProblems) {
    Write("Bear.json", R"({"name": "Bear", "components": [{"type": "Probe"}]})");
    Template::Parse(R"({"name": "Top", "children": [{"template": "Bear", "overrides": {
        "Nose": {"active": false},
        "": {"ProbeChild": {"hp": 1}, "Probe[1]": {"hp": 1}, "Probe": {"nope": 1, "hp": "x"}}}}]})",
                    "Top.json");
    const std::string at = "Top.json: object 'Top/Bear': ";
    EXPECT_THAT(log.All(), HasSubstr(at + "overrides: no object 'Nose' in 'Bear'"));
    EXPECT_THAT(log.All(), HasSubstr(at + "overrides: the object has no component 'ProbeChild'"));
    EXPECT_THAT(log.All(), HasSubstr(at + "overrides: the object has no component 'Probe[1]'"));
    EXPECT_THAT(log.All(), HasSubstr(at + "component 'Probe': unknown field 'nope'"));
    EXPECT_THAT(log.All(),
                HasSubstr(at + "component 'Probe': field 'hp': expected a whole number"));
}

TEST_F(DataTest, CloningALiveTreeRepointsInnerHandlesOnly) {
    GameObject& outside = world.CreateGameObject("Outside");
    auto bear = Template::Parse(kBear, "Bear.json");
    GameObject& original = Instantiate(*bear);
    ProbeOf(original).buddy = nullptr;
    ProbeOf(original).friends[0] = &ProbeOf(*original.FindChild("Head"), 1);
    ProbeOf(original).target = &outside;
    ProbeOf(original).scale(4.0f);
    original.FindChild("Head")->SetActive(false);

    GameObject& copy = Instantiate(original);
    Probe& p = ProbeOf(copy);
    EXPECT_EQ(p.hp, 3);
    EXPECT_EQ(p.scale(), 4.0f);
    EXPECT_FALSE(p.buddy);
    EXPECT_EQ(p.target.get(), &outside);
    GameObject* head = copy.FindChild("Head");
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->activeSelf());
    EXPECT_EQ(p.friends[0].get(), &ProbeOf(*head, 1));
    EXPECT_EQ(p.pivot.get(), &head->transform());
    EXPECT_EQ(p.record.owner.get(), copy.FindChild("Head/Ear"));

    GameObject& inside = Instantiate(original, &original.transform());  // a copy inside itself
    EXPECT_EQ(inside.transform().parent(), &original.transform());
    EXPECT_EQ(inside.children().size(), 1u);
}

// A component that cannot work without its target; its derived kind inherits the need.
struct Needy : Component {
    Ref<GameObject> target;
    int hp = 0;
    static void Reflect(TypeBuilder<Needy>& type) {
        type.Field("target", &Needy::target).Required().Field("hp", &Needy::hp);
    }
};
struct NeedyChild : Needy {
    static void Reflect(TypeBuilder<NeedyChild>& type) { type.Base<Needy>(); }
};

TEST_F(DataTest, RequiredFieldsLeftOutOrNullAreProblemsAndABadOneIsNamedOnce) {
    TypeRegistry::Instance().Register<Needy>("Needy");
    TypeRegistry::Instance().Register<NeedyChild>("NeedyChild");
    const auto file = Template::Parse(R"({"name": "Top", "components": [{"type": "Needy"}],
        "children": [{"name": "Null", "components": [{"type": "NeedyChild", "target": null}]},
                     {"name": "Bad", "components": [{"type": "Needy", "target": {"ref": "Gone"}}]},
                     {"name": "Good", "components": [{"type": "Needy", "target": {"ref": "."}}]},
                     {"name": "Later", "components": [{"type": "Needy"}]}]})",
                                      "Needs.json");
    const std::string missing = "': field 'target': required, but not set";
    EXPECT_THAT(file->problems(),
                ::testing::ElementsAre(
                    "Needs.json: object 'Top': component 'Needy" + missing,
                    "Needs.json: object 'Top/Null': component 'NeedyChild" + missing,
                    "Needs.json: object 'Top/Later': component 'Needy" + missing,
                    "Needs.json: object 'Top/Bad': component 'Needy': field 'target': no object "
                    "'Gone' in this file"));
}

TEST_F(DataTest, UnknownKeysOfObjectsInstancesAndTransformsAreWordedAsEverywhere) {
    Write("Cub.json", R"({"name": "Cub"})");
    const auto file = Template::Parse(R"({"name": "Top", "colour": 1,
        "transform": {"posiion": [1, 2, 3]},
        "children": [{"template": "Cub", "overide": {}}]})",
                                      "Keys.json");
    EXPECT_THAT(file->problems(),
                ::testing::UnorderedElementsAre(
                    "Keys.json: object 'Top': unknown key 'colour' (known: name, tag, layer, "
                    "active, transform, components, children)",
                    "Keys.json: object 'Top': field 'transform': unknown key 'posiion' (known: "
                    "position, rotation, scale)",
                    "Keys.json: object 'Top/Cub': unknown key 'overide' (known: template, "
                    "overrides, name, tag, layer, active, transform, components, children)"));
}

}  // namespace
}  // namespace engine::test

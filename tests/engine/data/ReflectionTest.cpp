#include "DataFixture.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

TEST_F(DataTest, TypesAreMadeAndNamedByName) {
    TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo& again = registry.Register<Probe>("Probe");
    EXPECT_EQ(&again, registry.Find("Probe"));
    std::unique_ptr<Component> made = registry.Create("ProbeChild");
    ASSERT_TRUE(dynamic_cast<ProbeChild*>(made.get()));
    EXPECT_EQ(registry.NameOf(*made), "ProbeChild");
    EXPECT_FALSE(registry.Create("Nothing"));
    EXPECT_EQ(registry.NameOf(world.CreateGameObject("a").transform()), "Transform");
}

TEST_F(DataTest, MethodsAreCalledByNameWithOneConvertedArgument) {
    TypeRegistry& registry = TypeRegistry::Instance();
    ProbeChild p;
    struct Case {
        const char* method;
        MethodArg arg;
        const char* call;  // nullptr: refused
    };
    for (const Case& c :
         {Case{"Ping", {}, "Ping"}, Case{"Add", 3, "Add 3"}, Case{"Add", 2.0f, "Add 2"},
          Case{"Add", 2.5f, nullptr}, Case{"Add", std::string("x"), nullptr},
          Case{"Add", {}, "Add 0"}, Case{"Say", std::string("hi"), "Say hi"},
          Case{"Toggle", true, "Toggle on"}, Case{"Toggle", {}, "Toggle off"},
          Case{"Nope", {}, nullptr}}) {
        p.calls.clear();
        std::string error;
        EXPECT_EQ(registry.Invoke(p, c.method, c.arg, &error), c.call != nullptr) << c.method;
        if (c.call) {
            EXPECT_EQ(p.calls, std::vector<std::string>{c.call});
        } else {
            EXPECT_TRUE(p.calls.empty());
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(DataTest, BaseFieldsAreInheritedAndTypedAccessWorks) {
    const TypeInfo* child = TypeRegistry::Instance().Find("ProbeChild");
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->DerivesFrom(typeid(Probe)));
    auto file = Template::Parse(
        R"({"name": "A", "components": [{"type": "ProbeChild", "hp": 4, "extra": 5, "scale": 2}]})",
        "A.json");
    EXPECT_TRUE(log.errors.empty()) << log.All();
    auto* p = Instantiate(*file).GetComponent<ProbeChild>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->hp, 4);
    EXPECT_EQ(p->extra, 5);
    float scale = 0.0f;
    EXPECT_TRUE(child->FindField("scale")->Get(*p, scale));
    EXPECT_EQ(scale, 2.0f);
    EXPECT_TRUE(child->FindField("scale")->Set(*p, 6.0f));
    EXPECT_EQ(p->scale(), 6.0f);
    EXPECT_FALSE(child->FindField("scale")->Set(*p, 6));  // wrong type: refused
    const TypeInfo* transform = TypeRegistry::Instance().Find("Transform");
    EXPECT_TRUE(transform->FindField("localPosition")->Set(p->transform(), glm::vec3(1, 2, 3)));
    EXPECT_EQ(p->transform().localPosition(), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace engine::test

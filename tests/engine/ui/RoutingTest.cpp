#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Records what the routing delivered.
class Probe : public Button {
public:
    void OnPointerDown(const PointerEventData* e) override {
        Button::OnPointerDown(e);
        log.push_back('d');
    }
    void OnPointerUp(const PointerEventData* e) override {
        Button::OnPointerUp(e);
        log.push_back('u');
    }
    void OnPointerClick(const PointerEventData* e) override {
        Button::OnPointerClick(e);
        log.push_back('c');
    }
    std::string log;
};

class RoutingTest : public ::testing::Test, protected testing::UiFixture {
protected:
    Probe& ProbeBox(std::string name, glm::vec2 position, Transform* parent = nullptr) {
        return Box(std::move(name), parent, position, {200, 200}).AddComponent<Probe>();
    }
};

TEST_F(RoutingTest, ClickIsUpOverTheWidgetThatGotTheDown) {
    Probe& a = ProbeBox("A", {0, 0});
    Probe& b = ProbeBox("B", {0, 400});
    int clicks = 0;
    a.clicked.Subscribe([&] { ++clicks; }, nullptr);

    Tap(kCentre);
    EXPECT_EQ(a.log, "duc");
    EXPECT_EQ(clicks, 1);

    Press(kCentre);
    Release(kCentre + glm::vec2(0, 400));  // released over B
    EXPECT_EQ(a.log, "ducdu");
    EXPECT_EQ(b.log, "");

    Press(kCentre + glm::vec2(500, 0));  // nothing there
    Release(kCentre);
    EXPECT_EQ(a.log, "ducdu");
}

TEST_F(RoutingTest, TopmostBlockingGraphicTakesThePress) {
    struct Case {
        const char* what;
        void (*setUp)(GameObject& cover);
        const char* under;  // what the widget under the cover sees
        const char* cover;  // and the widget on the cover
    };
    const Case cases[] = {
        {"later sibling on top", [](GameObject&) {}, "", "duc"},
        {"cover hidden by group alpha 0",
         [](GameObject& c) { c.AddComponent<CanvasGroup>().alpha(0.0f); }, "duc", ""},
        {"cover lets hits through",
         [](GameObject& c) { c.AddComponent<CanvasGroup>().blocksRaycasts = false; }, "duc", ""},
        {"cover not a raycast target",
         [](GameObject& c) { c.GetComponent<Image>()->raycastTarget = false; }, "duc", ""},
        {"cover inactive", [](GameObject& c) { c.SetActive(false); }, "duc", ""},
        {"cover not interactable still blocks",
         [](GameObject& c) { c.AddComponent<CanvasGroup>().interactable = false; }, "", ""},
    };
    for (const Case& k : cases) {
        GameObject& root = Box(k.what, nullptr, {0, 0}, {1080, 1920});
        root.GetComponent<Image>()->raycastTarget = false;
        Probe& under = ProbeBox("Under", {0, 0}, &root.transform());
        GameObject& cover = Box("Cover", &root.transform(), {0, 0}, {400, 400});
        Probe& onCover = cover.AddComponent<Probe>();
        k.setUp(cover);
        Tap(kCentre);
        EXPECT_EQ(under.log, k.under) << k.what;
        EXPECT_EQ(onCover.log, k.cover) << k.what;
        world.DestroyImmediate(&root);
    }
}

TEST_F(RoutingTest, ButtonClickListRunsOnlyWhileInteractable) {
    GameObject& button = Box("Button", nullptr, {0, 0}, {200, 200});
    GameObject& target = world.CreateGameObject("Target");
    auto& b = button.AddComponent<Button>();
    b.onClick.Add(target, "GameObject", "SetActive", false);

    b.interactable = false;
    Tap(kCentre);
    EXPECT_TRUE(target.activeSelf());

    b.interactable = true;
    Tap(kCentre);
    EXPECT_FALSE(target.activeSelf());
}

TEST_F(RoutingTest, ToggleFlipsAndNotifiesOnClickButNotWhenSetQuietly) {
    GameObject& go = Box("Toggle", nullptr, {0, 0}, {200, 200});
    GameObject& check = Box("Check", &go.transform(), {0, 0}, {50, 50});
    auto& t = go.AddComponent<Toggle>();
    t.graphic = check;
    std::vector<bool> seen;
    t.valueChanged.Subscribe([&](bool on) { seen.push_back(on); }, nullptr);

    Tap(kCentre);
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(check.activeSelf());
    t.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.activeSelf());
    t.interactable = false;
    Tap(kCentre);
    EXPECT_TRUE(t.isOn());
    EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST_F(RoutingTest, TapPressesTheCentreOfTheNamedObject) {
    Probe& p = ProbeBox("ButtonNext", {300, -500});
    const auto centre = world.System<UiSystem>().CentreOf("ButtonNext");
    ASSERT_TRUE(centre);
    EXPECT_EQ(*centre, glm::vec2(840, 460));
    world.System<Input>().Push(InputEvent::Tap("ButtonNext"));
    Step();
    Step();
    EXPECT_EQ(p.log, "duc");
    EXPECT_FALSE(world.System<UiSystem>().CentreOf("Nothing"));
}

}  // namespace
}  // namespace engine

#include "tests/core/GameUiFixture.h"

#include "core/UIPanel.h"
#include "engine/audio/AudioBackend.h"
#include "engine/data/CoreTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/system/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"

namespace {
// Managers are initialised by Init(), not by the game manager's own Awake.
struct ManualGameManager : GameManager {
    void Awake() override {}
    void Start() override {}
};

engine::GameObject& MakeCanvas(engine::World& world) {
    engine::GameObject& go = world.CreateGameObject("Canvas");
    go.AddComponent<engine::Canvas>();
    return go;
}
}  // namespace

GameUiFixture::GameUiFixture() : canvas(MakeCanvas(world)) {
    engine::RegisterCoreTypes(engine::TypeRegistry::Instance());
    engine::RegisterUiTypes(engine::TypeRegistry::Instance());
    engine::RegisterGraphicsTypes(engine::TypeRegistry::Instance());
    engine::Resources::SetRoot(FF_ASSETS_DIR);
    engine::PreferenceStore::SetCurrent(&prefs);
    engine::Haptics::SetCurrent(&haptics);
    engine::AudioBackend::SetCurrent(&audioBackend);
    UIPanel::OnPanelShown.Subscribe(
        [this](const UIPanel& panel) { raised.push_back("PanelShown " + panel.name()); });
    UIPanel::OnPanelHidden.Subscribe(
        [this](const UIPanel& panel) { raised.push_back("PanelHidden " + panel.name()); });
    gm = &world.CreateGameObject("GameManager").AddComponent<ManualGameManager>();
    events = &world.CreateGameObject("EventManager").AddComponent<EventManager>();
    audio = &world.CreateGameObject("AudioManager").AddComponent<AudioManager>();
    audio->OnSoundPlayed.Subscribe(
        [this](const engine::AudioClip& clip) { raised.push_back("SoundPlayed " + clip.name); });
    diamonds = &world.CreateGameObject("DiamondManager").AddComponent<DiamondManager>();
    ui = &canvas.AddComponent<UIManager>();
    gm->EventManager = events;
    gm->UIManager = ui;
    gm->AudioManager = audio;
    gm->DiamondManager = diamonds;
}

GameUiFixture::~GameUiFixture() {
    engine::AudioBackend::SetCurrent(nullptr);
    engine::Haptics::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
}

engine::GameObject& GameUiFixture::Object(const std::string& name, engine::Transform* parent,
                                          glm::vec2 at, glm::vec2 size) {
    engine::GameObject& go = world.CreateGameObject(name, parent);
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return go;
}

CustomButton& GameUiFixture::Button(const std::string& name, engine::Transform* parent,
                                    glm::vec2 at) {
    engine::GameObject& go = Object(name, parent, at, {300, 120});
    go.AddComponent<engine::Image>();
    return go.AddComponent<CustomButton>();
}

CustomToggle& GameUiFixture::Toggle(const std::string& name, engine::Transform* parent,
                                    glm::vec2 at) {
    engine::GameObject& go = Object(name, parent, at, {200, 100});
    go.AddComponent<engine::Image>();
    return go.AddComponent<CustomToggle>();
}

void GameUiFixture::Init() {
    events->Initialize(gm);
    ui->Initialize(gm);
    audio->Initialize(gm);
    diamonds->Initialize(gm);
}

void GameUiFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world.Step(kDt);
    }
}

void GameUiFixture::Press(glm::vec2 at) {
    world.System<engine::Input>().Push(engine::InputEvent::Down(at));
    Step();
}

void GameUiFixture::Release(glm::vec2 at) {
    world.System<engine::Input>().Push(engine::InputEvent::Up(at));
    Step();
}

int GameUiFixture::Count(const std::string& event) const {
    int n = 0;
    for (const std::string& line : raised) {
        n += line.rfind(event + " ", 0) == 0;
    }
    return n;
}

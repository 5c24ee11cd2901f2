#include "tests/play/GameFixture.h"

#include "app/run/GameScenes.h"
#include "app/trace/GameTrace.h"
#include "engine/data/Resources.h"
#include "engine/system/Haptics.h"
#include "engine/system/Trace.h"

GameFixture::GameFixture() {
    engine::PreferenceStore::SetCurrent(&prefs);
    engine::Haptics::SetCurrent(&haptics);
    engine::Trace::SetSink(
        [this](std::string_view event, std::span<const engine::TraceField> fields) {
            trace.push_back({clock_, std::string(event), engine::Trace::ToJson(fields)});
        });
}

GameFixture::~GameFixture() {
    world.reset();
    engine::Trace::SetSink({});
    engine::Haptics::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::Resources::Clear();
}

void GameFixture::StartGame(std::optional<int> storedLevel) {
    if (storedLevel) {
        prefs.SetInt("CurrentLevelId", *storedLevel);
    }
    world.emplace();
    GameScenes::Install(*world, FF_ASSETS_DIR);
    world->System<engine::Input>();
    ASSERT_TRUE(world->LoadSceneNow("Game"));
    GameTrace::AttachTo(*world);
}

void GameFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world->Step(kDt);
        clock_ += kDt;
    }
}

void GameFixture::Run(double seconds) {
    Step(static_cast<int>(seconds / kDt + 0.5));
}

void GameFixture::Press(glm::vec2 at) {
    world->System<engine::Input>().Push(engine::InputEvent::Down(at));
    Step();
}

void GameFixture::Release() {
    world->System<engine::Input>().Push(engine::InputEvent::Up());
    Step();
}

void GameFixture::Key(const std::string& name) {
    world->System<engine::Input>().Push(engine::InputEvent::KeyDown(name));
    Step();
    world->System<engine::Input>().Push(engine::InputEvent::KeyUp(name));
}

void GameFixture::Tap(const std::string& objectName) {
    world->System<engine::Input>().Push(engine::InputEvent::Tap(objectName));
    Step(2);
}

std::vector<TraceLine> GameFixture::Events(const std::string& event) const {
    std::vector<TraceLine> found;
    for (const TraceLine& line : trace) {
        if (line.event == event) {
            found.push_back(line);
        }
    }
    return found;
}

double GameFixture::LevelFinishedAt(bool success) const {
    const auto lines = Events("LevelFinished");
    EXPECT_EQ(lines.size(), 1u);
    if (lines.empty()) {
        return -1.0;
    }
    EXPECT_NE(lines[0].fields.find(success ? "true" : "false"), std::string::npos);
    return lines[0].t;
}

const TraceLine* GameFixture::First(const std::string& event) const {
    for (const TraceLine& line : trace) {
        if (line.event == event) {
            return &line;
        }
    }
    return nullptr;
}

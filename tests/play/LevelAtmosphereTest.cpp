// The weather of the levels on the real game scene: Next goes on to the next level's own
// template and its sky, the level it replaces does not take that sky away as it goes, the
// scene's own look comes back when no level wears one, and the snow and aurora of the rounds.

#include <gtest/gtest.h>

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "Scripts/Behaviours/LevelBehaviour.h"
#include "core/LevelAtmosphere.h"
#include "core/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ParticleSystem.h"
#include "tests/play/GameFixture.h"

namespace {

// What the camera and the light show, in the fields a level's atmosphere sets.
struct Shown {
    glm::vec4 sky;
    glm::vec4 fog;
    float light;
    bool operator==(const Shown&) const = default;
};

Shown OnScreen() {
    return {engine::Camera::main()->skyTopColor, engine::Camera::main()->fogColor,
            engine::Light::main()->intensity};
}

Shown Worn(const LevelAtmosphere& look) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("LevelAtmosphere");
    Shown s{};
    EXPECT_TRUE(type->FindField("_skyTopColor")->Get(look, s.sky));
    EXPECT_TRUE(type->FindField("_fogColor")->Get(look, s.fog));
    EXPECT_TRUE(type->FindField("_lightIntensity")->Get(look, s.light));
    return s;
}

std::shared_ptr<const engine::Template> Weather(const char* name, const char* sky, float light) {
    const std::string text = std::string(R"({"name": ")") + name +
                             R"(", "components": [{"type": "LevelAtmosphere", "_title": ")" + name +
                             R"(", "_skyTopColor": ")" + sky +
                             R"(", "_skyBottomColor": "#ffffff", "_fog": true,
        "_fogColor": ")" + sky +
                             R"(", "_fogStart": 5, "_fogEnd": 50,
        "_lightColor": "#ffffff", "_lightIntensity": )" +
                             std::to_string(light) +
                             R"(, "_ambientSky": "#808080", "_ambientGround": "#404040"}]})";
    auto t = engine::Template::Parse(text, std::string(name) + ".json");
    EXPECT_TRUE(t && t->problems().empty());
    return t;
}

class LevelAtmosphereTest : public GameFixture {
protected:
    LevelManager& levels() { return *world->FindObjectOfType<LevelManager>(); }
    int AreaPlayed() const {
        const auto areas = Events("AreaStarted");
        if (areas.empty()) {
            return -1;
        }
        const std::string& f = areas.back().fields;
        return std::stoi(f.substr(f.find("\"area\":") + 7));
    }
};

TEST_F(LevelAtmosphereTest, NextGoesOnToTheNextLevelsOwnTemplateAndWearsItsWeather) {
    const struct {
        int from;
        const char* path;
        int area;
    } cases[] = {
        {5, "Levels/Level6", 0},    // into the next round, which keeps the scene's look
        {12, "Levels/Level13", 2},  // within a round
        {30, "Levels/Level1", 0},   // past the last level
    };
    StartGame(1);
    Step();
    levels().ClearLevel();
    Step();
    const Shown scene = OnScreen();
    world.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        StartGame(c.from);
        Step();
        Press();
        Release();
        Step(2);
        Key("c");
        engine::Ref<LevelBehaviour> old = levels().currentLevel();
        levels().ContinueToNextLevel();
        Step(2);
        EXPECT_FALSE(old);  // replaced, and gone
        ASSERT_NE(levels().currentLevel(), nullptr);
        EXPECT_NE(Events("LevelLoaded").back().fields.find(c.path), std::string::npos);
        EXPECT_EQ(AreaPlayed(), c.area);
        EXPECT_EQ(prefs.GetInt("CurrentLevelId"), c.from + 1);
        const auto* look = levels().currentLevel()->GetComponent<LevelAtmosphere>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(OnScreen(), look->keepsSceneLook() ? scene : Worn(*look));
        world.reset();
        trace.clear();
    }
}

TEST_F(LevelAtmosphereTest,
       TheSceneLooksItsOwnOnceNoLevelWearsWeatherAndALaterLevelOutlastsAnEarlier) {
    StartGame(1);
    Step();
    levels().ClearLevel();
    Step();
    const Shown scene = OnScreen();  // the morning of Level1 has gone with it

    auto dusk = Weather("Dusk", "#302040", 0.3f);
    auto storm = Weather("Storm", "#c0c8d0", 0.2f);
    engine::GameObject& first = engine::Instantiate(*dusk, nullptr);
    const Shown duskShown = Worn(*first.GetComponent<LevelAtmosphere>());
    EXPECT_EQ(OnScreen(), duskShown);
    EXPECT_NE(duskShown, scene);

    // A level made while the one it replaces is still being removed keeps its own look.
    engine::GameObject& second = engine::Instantiate(*storm, nullptr);
    world->Destroy(&first);
    Step();
    const Shown stormShown = Worn(*second.GetComponent<LevelAtmosphere>());
    EXPECT_EQ(OnScreen(), stormShown);

    world->Destroy(&second);
    Step();
    EXPECT_EQ(OnScreen(), scene);
}

TEST_F(LevelAtmosphereTest, SnowFallsInTheStormAndTheAuroraShowsAtNightFromTheFirstFrame) {
    const struct {
        int level;
        bool snow;
        bool aurora;
    } cases[] = {{1, false, false}, {21, false, true}, {26, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        StartGame(c.level);
        Step();
        const engine::Transform& level = levels().currentLevel()->transform();
        const engine::Transform* snow = level.Find("Snowfall");
        const engine::Transform* aurora = level.Find("Aurora");
        ASSERT_TRUE(snow && aurora);
        EXPECT_EQ(snow->gameObject().activeInHierarchy(), c.snow);
        EXPECT_EQ(aurora->gameObject().activeInHierarchy(), c.aurora);
        if (c.snow) {
            // Already falling: the storm does not start from a clear sky.
            EXPECT_GT(snow->gameObject().GetComponent<engine::ParticleSystem>()->particleCount(),
                      100);
        }
        world.reset();
        trace.clear();
    }
}

}  // namespace

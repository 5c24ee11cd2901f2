#pragma once
// The time of day and weather of a level: sky, fog and light colours put on the main camera and
// light while the level is in play (or the scene's own ones, for a level that keeps them), the
// snowfall and aurora effects of the level kept in view, and the music track of its hour. The
// scene's own look comes back when the level object goes, unless a level that replaces it has put
// on its own.

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

namespace engine {
class Camera;
class GameObject;
class Light;
}  // namespace engine

class LevelAtmosphere : public engine::Component {
public:
    static constexpr const char* kTypeName = "LevelAtmosphere";
    static void Reflect(engine::TypeBuilder<LevelAtmosphere>& type);

    // The round's name, for the start card.
    const std::string& title() const { return _title; }
    bool keepsSceneLook() const { return _keepsSceneLook; }
    bool isSnowing() const { return _isSnowing; }
    bool isAuroraShown() const { return _isAuroraShown; }
    // The music track's clip path; empty for the scene's own.
    const std::string& music() const { return _music; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // What the camera and the light show; the level's own or the scene's saved one.
    struct Look {
        glm::vec4 skyTopColor{0.0f};
        glm::vec4 skyBottomColor{0.0f};
        bool fog = false;
        glm::vec4 fogColor{0.0f};
        float fogStart = 0.0f;
        float fogEnd = 0.0f;
        glm::vec4 lightColor{0.0f};
        float lightIntensity = 0.0f;
        glm::vec4 ambientSky{0.0f};
        glm::vec4 ambientGround{0.0f};
    };

    // The scene's look from before the first level put its own on, and the level wearing one.
    struct Worn {
        engine::Ref<engine::Camera> camera;
        engine::Ref<engine::Light> light;
        Look scene;
        engine::Ref<LevelAtmosphere> by;
    };
    static Worn& worn();

    static Look Read(const engine::Camera& camera, const engine::Light& light);
    static void Put(const Look& look, engine::Camera& camera, engine::Light& light);
    void PrewarmSnow(engine::GameObject& snow) const;
    void FollowView(engine::GameObject* effect, float ahead, float above) const;

    Look Own() const;

    std::string _title;
    bool _keepsSceneLook = false;  // the scene's own sky and light, whatever it is
    glm::vec4 _skyTopColor{0.0f};
    glm::vec4 _skyBottomColor{0.0f};
    bool _fog = false;
    glm::vec4 _fogColor{0.0f};
    float _fogStart = 0.0f;
    float _fogEnd = 0.0f;
    glm::vec4 _lightColor{0.0f};
    float _lightIntensity = 0.0f;
    glm::vec4 _ambientSky{0.0f};
    glm::vec4 _ambientGround{0.0f};
    bool _isSnowing = false;
    bool _isAuroraShown = false;
    std::string _music;
    engine::Ref<engine::GameObject> _snowfall;
    engine::Ref<engine::GameObject> _aurora;
};

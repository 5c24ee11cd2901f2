#include "core/LevelAtmosphere.h"

#include "core/AudioManager.h"
#include "core/SoundCue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ParticleSystem.h"

namespace {

// Where the effects sit from the camera: the snow just ahead and above the view, the aurora
// far off and high, so it fills the sky.
constexpr float kSnowAhead = 3.0f;
constexpr float kSnowAbove = 4.0f;
constexpr float kAuroraAhead = 45.0f;
constexpr float kAuroraAbove = 16.0f;

}  // namespace

void LevelAtmosphere::Reflect(engine::TypeBuilder<LevelAtmosphere>& type) {
    // A level that keeps the scene's look leaves the sky and light fields out; one that does
    // not gives them all, so that half a sky never mixes with the last level's.
    type.Field("_title", &LevelAtmosphere::_title)
        .Required()
        .Field("_keepsSceneLook", &LevelAtmosphere::_keepsSceneLook)
        .Field("_skyTopColor", &LevelAtmosphere::_skyTopColor)
        .Field("_skyBottomColor", &LevelAtmosphere::_skyBottomColor)
        .Field("_fog", &LevelAtmosphere::_fog)
        .Field("_fogColor", &LevelAtmosphere::_fogColor)
        .Field("_fogStart", &LevelAtmosphere::_fogStart)
        .Field("_fogEnd", &LevelAtmosphere::_fogEnd)
        .Field("_lightColor", &LevelAtmosphere::_lightColor)
        .Field("_lightIntensity", &LevelAtmosphere::_lightIntensity)
        .Field("_ambientSky", &LevelAtmosphere::_ambientSky)
        .Field("_ambientGround", &LevelAtmosphere::_ambientGround)
        .Field("_isSnowing", &LevelAtmosphere::_isSnowing)
        .Field("_isAuroraShown", &LevelAtmosphere::_isAuroraShown)
        .Field("_snowfall", &LevelAtmosphere::_snowfall)
        .Field("_aurora", &LevelAtmosphere::_aurora)
        .Field("_music", &LevelAtmosphere::_music);
}

LevelAtmosphere::Worn& LevelAtmosphere::worn() {
    static Worn w;
    return w;
}

LevelAtmosphere::Look LevelAtmosphere::Own() const {
    return {_skyTopColor, _skyBottomColor, _fog,        _fogColor,     _fogStart, _fogEnd,
            _lightColor,  _lightIntensity, _ambientSky, _ambientGround};
}

LevelAtmosphere::Look LevelAtmosphere::Read(const engine::Camera& camera,
                                            const engine::Light& light) {
    return {camera.skyTopColor, camera.skyBottomColor, camera.fog,  camera.fogColor,
            camera.fogStart,    camera.fogEnd,         light.color, light.intensity,
            light.ambientSky,   light.ambientGround};
}

void LevelAtmosphere::Put(const Look& look, engine::Camera& camera, engine::Light& light) {
    camera.skyTopColor = look.skyTopColor;
    camera.skyBottomColor = look.skyBottomColor;
    camera.fog = look.fog;
    camera.fogColor = look.fogColor;
    camera.fogStart = look.fogStart;
    camera.fogEnd = look.fogEnd;
    light.color = look.lightColor;
    light.intensity = look.lightIntensity;
    light.ambientSky = look.ambientSky;
    light.ambientGround = look.ambientGround;
}

void LevelAtmosphere::Awake() {
    engine::Camera* camera = engine::Camera::main();
    engine::Light* light = engine::Light::main();
    if (engine::GameObject* snow = _snowfall.get()) {
        snow->SetActive(_isSnowing);
        PrewarmSnow(*snow);
    }
    if (engine::GameObject* aurora = _aurora.get()) {
        aurora->SetActive(_isAuroraShown);
    }
    if (AudioManager* audio = SoundCue::Manager(*this)) {
        audio->PlayTrack(_music);
    }
    if (!camera || !light) {
        return;
    }
    Worn& w = worn();
    // A new scene has a camera and a light of its own: its look is the one to come back to.
    if (!w.by || w.camera.get() != camera || w.light.get() != light) {
        w.camera = camera;
        w.light = light;
        w.scene = Read(*camera, *light);
    }
    w.by = this;
    Put(_keepsSceneLook ? w.scene : Own(), *camera, *light);
}

void LevelAtmosphere::PrewarmSnow(engine::GameObject& snow) const {
    // The storm is already blowing when the level appears, not starting from a clear sky.
    auto* flakes = snow.GetComponent<engine::ParticleSystem>();
    if (!_isSnowing || !flakes) {
        return;
    }
    FollowView(&snow, kSnowAhead, kSnowAbove);
    for (int step = 0; step < 40; ++step) {
        flakes->Simulate(0.1f);
    }
}

void LevelAtmosphere::OnDestroy() {
    Worn& w = worn();
    if (!(w.by == engine::Ref<LevelAtmosphere>(this))) {
        return;
    }
    w.by.reset();
    if (engine::Camera* camera = w.camera.get()) {
        if (engine::Light* light = w.light.get()) {
            Put(w.scene, *camera, *light);
        }
    }
}

void LevelAtmosphere::LateUpdate() {
    // The weather stays with the view, wherever the mini-game has moved the camera.
    FollowView(_isSnowing ? _snowfall.get() : nullptr, kSnowAhead, kSnowAbove);
    FollowView(_isAuroraShown ? _aurora.get() : nullptr, kAuroraAhead, kAuroraAbove);
}

void LevelAtmosphere::FollowView(engine::GameObject* effect, float ahead, float above) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!effect || !camera) {
        return;
    }
    const engine::Transform& view = camera->transform();
    glm::vec3 forward = view.forward();
    forward.y = 0.0f;
    const float length = glm::length(forward);
    forward = length > 1e-4f ? forward / length : glm::vec3(0.0f, 0.0f, 1.0f);
    effect->transform().position(view.position() + forward * ahead + glm::vec3(0.0f, above, 0.0f));
}

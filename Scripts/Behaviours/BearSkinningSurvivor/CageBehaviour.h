#pragma once
// The cage hanging over the bear's spot. A good release plays its drop onto the bear; a bad one
// lets it fall under physics, and its first contact with the ground or the bear is reported once.
// Its outline is green while the bear can be caught and red otherwise; the green one is also
// thicker and pulses until the cage is let go, so the moment reads without telling the colours
// apart.

#include <memory>
#include <string>

#include "Scripts/Behaviours/GestureCue.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

namespace engine {
class Animator;
class Collider;
class Material;
class Renderer;
class Rigidbody;
}  // namespace engine

class CageBehaviour : public engine::Component, public GestureCue {
public:
    static void Reflect(engine::TypeBuilder<CageBehaviour>& type);

    static constexpr const char* kGroundTag = "Ground";
    static constexpr const char* kBearTag = "Bear";

    // The tag of what the falling cage touched first: "Ground" or "Bear".
    engine::Event<const std::string&> OnCageCollidedGround;

    void ReleaseTheCage(bool isSuccessfulRelease);
    void ToggleCageOutline(bool isSuccess);

    bool isCollisionEventSent() const { return _isCollisionEventSent; }
    bool isOutlineGreen() const { return _isOutlineGreen; }
    bool IsGestureWanted() const override { return _isOutlineGreen; }
    engine::Renderer* cageRenderer() const;
    const std::shared_ptr<const engine::Material>& greenOutline() const { return _greenOutline; }
    const std::shared_ptr<const engine::Material>& redOutline() const { return _redOutline; }

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void SetOutlineThickness(float weight);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Renderer> _cageRenderer;
    std::shared_ptr<const engine::Material> _greenOutline;
    std::shared_ptr<const engine::Material> _redOutline;
    // Beats per second of the green outline's pulse; its blend shape 0 thickens it.
    float _greenPulseRate = 1.5f;
    bool _isCollisionEventSent = false;
    bool _isOutlineGreen = false;
    bool _isReleased = false;
    float _greenFor = 0.0f;  // seconds since the outline turned green
};

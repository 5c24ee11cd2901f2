#include "Scripts/Behaviours/BearSkinningSurvivor/CageBehaviour.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
// Blend weights of the green outline's pulse; red stays at 0, the thin outline.
constexpr float kPulseLow = 45.0f;
constexpr float kPulseHigh = 100.0f;
}  // namespace

void CageBehaviour::Reflect(engine::TypeBuilder<CageBehaviour>& type) {
    type.Field("_animator", &CageBehaviour::_animator)
        .Required()
        .Field("_rb", &CageBehaviour::_rb)
        .Required()
        .Field("_collider", &CageBehaviour::_collider)
        .Required()
        .Field("_cageRenderer", &CageBehaviour::_cageRenderer)
        .Required()
        .Field("_greenOutline", &CageBehaviour::_greenOutline)
        .Required()
        .Field("_redOutline", &CageBehaviour::_redOutline)
        .Required()
        .Field("_greenPulseRate", &CageBehaviour::_greenPulseRate);
}

engine::Renderer* CageBehaviour::cageRenderer() const {
    return _cageRenderer.get();
}

void CageBehaviour::ReleaseTheCage(bool isSuccessfulRelease) {
    // The pulse says "drop it now"; once the cage is let go it has nothing more to say.
    _isReleased = true;
    SetOutlineThickness(0.0f);
    engine::Collider* collider = _collider.get();
    engine::Rigidbody* rb = _rb.get();
    if (isSuccessfulRelease) {
        if (collider) {
            collider->enabled(false);
        }
        if (rb) {
            rb->isKinematic(true);
        }
        if (engine::Animator* animator = _animator.get()) {
            animator->enabled(true);
        }
        // Over the caught bear the outline would only cross the skinning view.
        if (engine::Renderer* renderer = _cageRenderer.get()) {
            renderer->enabled(false);
        }
        return;
    }
    if (rb) {
        rb->isKinematic(false);
    }
    if (collider) {
        collider->enabled(true);
    }
    if (rb) {
        rb->useGravity(true);
    }
}

void CageBehaviour::ToggleCageOutline(bool isSuccess) {
    if (engine::Renderer* renderer = _cageRenderer.get()) {
        renderer->sharedMaterial(isSuccess ? _greenOutline : _redOutline);
    }
    _isOutlineGreen = isSuccess;
    _greenFor = 0.0f;
    SetOutlineThickness(isSuccess && !_isReleased ? kPulseHigh : 0.0f);
}

void CageBehaviour::Update() {
    if (!_isOutlineGreen || _isReleased) {
        return;
    }
    _greenFor += engine::Time::deltaTime();
    const float beat = 0.5f + 0.5f * std::cos(kTwoPi * _greenPulseRate * _greenFor);
    SetOutlineThickness(kPulseLow + (kPulseHigh - kPulseLow) * beat);
}

void CageBehaviour::SetOutlineThickness(float weight) {
    auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(_cageRenderer.get());
    if (skinned && skinned->sharedMesh() && skinned->sharedMesh()->blendShapeCount() > 0) {
        skinned->SetBlendShapeWeight(0, weight);
    }
}

void CageBehaviour::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject.get();
    if (!other || (!other->CompareTag(kGroundTag) && !other->CompareTag(kBearTag))) {
        return;
    }
    if (!_isCollisionEventSent) {
        _isCollisionEventSent = true;
        OnCageCollidedGround.Raise(other->tag());
    }
}

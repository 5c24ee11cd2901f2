#include "engine/motion/CameraBrain.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/motion/CameraBrainSystem.h"
#include "engine/motion/Ease.h"

namespace engine {
namespace {

float Shape(CameraBlendStyle style, float t) {
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case CameraBlendStyle::EaseIn:
            return ApplyEase(Ease::InQuad, t);
        case CameraBlendStyle::EaseOut:
            return ApplyEase(Ease::OutQuad, t);
        case CameraBlendStyle::Linear:
            return t;
    }
    return t;
}

CameraState Mix(const CameraState& a, const CameraState& b, float w) {
    return {glm::mix(a.position, b.position, w), glm::slerp(a.rotation, b.rotation, w),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * w};
}

int MatchScore(const CameraBlendOverride& o, const VirtualCamera* from, const VirtualCamera& to) {
    const bool fromAny = o.from == "*";
    const bool toAny = o.to == "*";
    if ((!fromAny && (!from || from->name() != o.from)) || (!toAny && to.name() != o.to)) {
        return 0;
    }
    return 1 + (fromAny ? 0 : 2) + (toAny ? 0 : 1);
}

}  // namespace

float CameraBrain::blendProgress() const {
    if (!blending_ || blend_.time <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(elapsed_ / blend_.time, 0.0f, 1.0f);
}

void CameraBrain::OnEnable() {
    world().System<CameraBrainSystem>().Add(*this);
}

void CameraBrain::OnDisable() {
    world().System<CameraBrainSystem>().Remove(*this);
}

CameraBlendDefinition CameraBrain::BlendFor(const VirtualCamera* from,
                                            const VirtualCamera& to) const {
    const CameraBlendOverride* best = nullptr;
    int bestScore = 0;
    for (const CameraBlendOverride& o : customBlends) {
        if (const int score = MatchScore(o, from, to); score > bestScore) {
            best = &o;
            bestScore = score;
        }
    }
    return best ? best->blend : defaultBlend;
}

CameraState CameraBrain::Current() const {
    const Camera* camera = GetComponent<Camera>();
    return {transform().position(), transform().rotation(),
            camera ? camera->fieldOfView : fromSnapshot_.fieldOfView};
}

void CameraBrain::Apply(const CameraState& state) {
    transform().position(state.position);
    transform().rotation(state.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = state.fieldOfView;
    }
}

void CameraBrain::ManualUpdate(VirtualCamera* best) {
    auto& time = world().time();
    const float dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    if (!best) {
        blending_ = false;  // nothing to show: hold where we are
        active_.reset();
        return;
    }
    if (best != active_.get()) {
        VirtualCamera* previous = active_.get();
        const CameraBlendDefinition blend = BlendFor(previous, *best);
        // Interrupting a blend starts the next one from the pose on screen.
        from_ = blending_ ? nullptr : previous;
        fromSnapshot_ = Current();
        blend_ = blend;
        elapsed_ = 0.0f;
        blending_ = shown_ && blend.style != CameraBlendStyle::Cut && blend.time > 0.0f;
        shown_ = true;
        active_ = best;
    }
    const CameraState target = best->UpdateState();
    if (!blending_) {
        Apply(target);
        return;
    }
    elapsed_ += dt;
    if (elapsed_ + 1e-5f >= blend_.time) {
        blending_ = false;
        Apply(target);
        return;
    }
    const CameraState from = from_ ? from_->UpdateState() : fromSnapshot_;
    Apply(Mix(from, target, Shape(blend_.style, elapsed_ / blend_.time)));
}

}  // namespace engine

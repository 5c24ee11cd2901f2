#pragma once
// CameraBrain: put it on the main camera's object. Every frame (in LateStep) it picks the best
// enabled VirtualCamera (highest priority, then most recently enabled) and moves its object, and
// the field of view of a Camera on it, to that view. A change of view blends from where the
// camera is to the new view (2 s ease-in-out unless defaultBlend or a customBlends entry says
// otherwise); the first view ever is taken at once. With no enabled view the camera stays put.
//
//   brain.defaultBlend = {engine::CameraBlendStyle::EaseInOut, 1.0f};
//   brain.customBlends.push_back({"DrillCam", "EndCam", {engine::CameraBlendStyle::Cut, 0}});

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/VirtualCamera.h"

namespace engine {

template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;

enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

struct CameraBlendDefinition {
    static void Reflect(StructBuilder<CameraBlendDefinition>& s);
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.0f;  // seconds
};

// A blend for one pair of views, named by their objects' names; "*" matches any view.
struct CameraBlendOverride {
    static void Reflect(StructBuilder<CameraBlendOverride>& s);
    std::string from = "*";
    std::string to = "*";
    CameraBlendDefinition blend;
};

class CameraBrain : public Component {
public:
    static void Reflect(TypeBuilder<CameraBrain>& type);

    CameraBlendDefinition defaultBlend;
    std::vector<CameraBlendOverride> customBlends;
    bool ignoreTimeScale = false;

    VirtualCamera* activeVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blending_; }
    // The view the current blend comes from; none when not blending, or when the blend began
    // from a pose another blend had reached.
    VirtualCamera* blendingFrom() const { return blending_ ? from_.get() : nullptr; }
    // 0..1 through the current blend (1 when not blending).
    float blendProgress() const;

    // One step towards `best`, the view to show (nullptr: none); CameraBrainSystem calls it.
    void ManualUpdate(VirtualCamera* best);

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraBlendDefinition BlendFor(const VirtualCamera* from, const VirtualCamera& to) const;
    CameraState Current() const;
    void Apply(const CameraState& state);

    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> from_;  // empty when blending from a snapshot
    CameraState fromSnapshot_;
    CameraBlendDefinition blend_;
    float elapsed_ = 0.0f;
    bool blending_ = false;
    bool shown_ = false;  // some view has been shown: later changes blend
};

}  // namespace engine

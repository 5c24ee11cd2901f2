#pragma once
// AnimationClip: an asset of keyframed properties on an object and its descendants, and of
// events that call a method by name on the components of the animated object.
//
//   auto clip = std::make_shared<engine::AnimationClip>();
//   clip->name = "IceCrack";
//   clip->length = 2.0f;
//   clip->AddCurve("Cracks", "localScale.y", engine::ClipCurve::Scalar({{0, 0}, {2, 1}}));
//   clip->AddCurve("Cracks", "active", engine::ClipCurve::Scalar({{0, 0}, {0.1f, 1}}));
//   clip->AddEvent({1.2f, "EnoughForSuccessShatter"});
//   clip->AddEvent({1.8f, "ShatterIce"});
//
// Paths are relative to the animated object: "" is the object itself, "Drill/Bit" a descendant.
// The file format is described in AnimationAssets.h.

#include <string>
#include <vector>

#include "engine/data/TypeInfo.h"
#include "engine/motion/ClipCurve.h"

namespace engine {

struct ClipEvent {
    float time = 0.0f;
    std::string function;
    MethodArg arg;  // none, bool, int, float or string
};

struct ClipBinding {
    std::string path;
    std::string property;  // the registered name: "localPosition", "blendShape"
    int index = -1;        // of an indexed property
    int channel = -1;      // one component, or -1 for the whole value
    ClipCurve curve;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;

    // Adds a curve for `property` on the object at `path`. False (with *error saying why) when
    // the property is unknown or the curve's arity does not fit it. Stepped properties (active)
    // always use constant interpolation.
    bool AddCurve(std::string path, std::string_view property, ClipCurve curve,
                  std::string* error = nullptr);
    // Events stay sorted by time; events at the same time keep the order they were added in.
    void AddEvent(ClipEvent event);

    const std::vector<ClipBinding>& curves() const { return curves_; }
    const std::vector<ClipEvent>& events() const { return events_; }
    // The latest key or event time (a length to use when none is given).
    float contentEnd() const;

private:
    std::vector<ClipBinding> curves_;
    std::vector<ClipEvent> events_;
};

}  // namespace engine

#include "engine/motion/AnimationClip.h"

#include <algorithm>

#include "engine/motion/AnimationProperties.h"

namespace engine {

bool AnimationClip::AddCurve(std::string path, std::string_view property, ClipCurve curve,
                             std::string* error) {
    const auto parsed = AnimationProperties::Instance().Parse(property);
    if (!parsed) {
        if (error) {
            *error = "unknown property '" + std::string(property) + "'";
        }
        return false;
    }
    const int wanted = parsed->channel >= 0 ? 1 : parsed->property->arity;
    if (curve.arity() != wanted) {
        if (error) {
            *error = "property '" + std::string(property) + "' takes " + std::to_string(wanted) +
                     " value(s) per key, the curve has " + std::to_string(curve.arity());
        }
        return false;
    }
    if (parsed->property->discrete) {
        curve.interpolation(ClipInterpolation::Constant);
    }
    curves_.push_back(ClipBinding{std::move(path), parsed->base, parsed->index, parsed->channel,
                                  std::move(curve)});
    return true;
}

void AnimationClip::AddEvent(ClipEvent event) {
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::contentEnd() const {
    float end = events_.empty() ? 0.0f : events_.back().time;
    for (const ClipBinding& b : curves_) {
        end = std::max(end, b.curve.endTime());
    }
    return end;
}

}  // namespace engine

#include "engine/motion/ClipCurve.h"

#include <algorithm>

namespace engine {

ClipCurve::ClipCurve(int arity, ClipInterpolation mode)
    : arity_(std::clamp(arity, 1, 4)), mode_(mode) {}

ClipCurve ClipCurve::Scalar(std::initializer_list<std::pair<float, float>> keys,
                            ClipInterpolation mode) {
    ClipCurve curve(1, mode);
    for (const auto& [time, value] : keys) {
        curve.AddKey(time, value);
    }
    return curve;
}

void ClipCurve::AddKey(float time, const glm::vec4& value) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const ClipKey& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == time) {
        at->value = value;
        return;
    }
    keys_.insert(at, ClipKey{time, value});
}

// Tangent at key i (value per second): the mean of the slopes on both sides; flat at the ends,
// so a curve eases in and out of its first and last keys.
glm::vec4 ClipCurve::Slope(std::size_t i) const {
    if (i == 0 || i + 1 >= keys_.size()) {
        return glm::vec4(0.0f);
    }
    const ClipKey& a = keys_[i - 1];
    const ClipKey& k = keys_[i];
    const ClipKey& b = keys_[i + 1];
    const glm::vec4 left = (k.value - a.value) / (k.time - a.time);
    const glm::vec4 right = (b.value - k.value) / (b.time - k.time);
    return 0.5f * (left + right);
}

glm::vec4 ClipCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return glm::vec4(0.0f);
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const ClipKey& k) { return t < k.time; });
    const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
    const ClipKey& a = keys_[i];
    const ClipKey& b = keys_[i + 1];
    if (mode_ == ClipInterpolation::Constant) {
        return a.value;
    }
    const float span = b.time - a.time;
    const float u = (time - a.time) / span;
    if (mode_ == ClipInterpolation::Linear) {
        return a.value * (1.0f - u) + b.value * u;
    }
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    return h00 * a.value + h10 * span * Slope(i) + h01 * b.value + h11 * span * Slope(i + 1);
}

}  // namespace engine

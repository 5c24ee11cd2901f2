#pragma once
// ValueTween<T>: a tween of one value read and written through a getter and a setter.
// Integers are interpolated as reals and rounded, so they pass through every step between
// the two ends and land exactly on the end value.

#include <cmath>
#include <concepts>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/motion/TweenCore.h"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

// Exact at both ends: a * 1 + b * 0 is a, a * 0 + b * 1 is b.
template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    return a * (1.0f - t) + b * t;
}
template <>
inline int TweenLerp<int>(const int& a, const int& b, float t) {
    const double v = static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t;
    return static_cast<int>(std::lround(v));
}

template <TweenValue T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : TweenCore(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          start_(end),
          end_(end) {}

protected:
    void Startup() override {
        start_ = getter_();
        if (relative()) {
            end_ = start_ + end_;
        }
    }
    void Apply(float eased) override { setter_(TweenLerp(start_, end_, eased)); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_;
    T end_;
};

}  // namespace engine

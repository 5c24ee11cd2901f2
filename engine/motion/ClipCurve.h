#pragma once
// ClipCurve: keyframes of one animated value (1 to 4 floats: a scalar, a vector or a colour)
// over clip time. Before the first key the value is the first key's; after the last, the last's.
//
//   ClipCurve x = ClipCurve::Scalar({{0.0f, 0.0f}, {1.0f, 10.0f}});          // linear
//   ClipCurve s(3, ClipInterpolation::Smooth);
//   s.AddKey(0.0f, glm::vec4(1, 1, 1, 0));
//   s.AddKey(0.5f, glm::vec4(2, 2, 2, 0));
//   glm::vec4 v = s.Evaluate(0.25f);

#include <glm/vec4.hpp>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

enum class ClipInterpolation {
    Constant,  // holds each key until the next (bools, active state)
    Linear,
    Smooth,  // cubic Hermite; tangents from the neighbouring keys (flat at the ends)
};

struct ClipKey {
    float time = 0.0f;
    glm::vec4 value{0.0f};
};

class ClipCurve {
public:
    explicit ClipCurve(int arity = 1, ClipInterpolation mode = ClipInterpolation::Linear);
    static ClipCurve Scalar(std::initializer_list<std::pair<float, float>> keys,
                            ClipInterpolation mode = ClipInterpolation::Linear);

    // Keeps the keys sorted by time; a key at the time of an existing key replaces it.
    void AddKey(float time, const glm::vec4& value);
    void AddKey(float time, float value) { AddKey(time, glm::vec4(value, 0.0f, 0.0f, 0.0f)); }

    glm::vec4 Evaluate(float time) const;

    int arity() const { return arity_; }
    ClipInterpolation interpolation() const { return mode_; }
    void interpolation(ClipInterpolation mode) { mode_ = mode; }
    const std::vector<ClipKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    glm::vec4 Slope(std::size_t i) const;

    int arity_;
    ClipInterpolation mode_;
    std::vector<ClipKey> keys_;
};

}  // namespace engine

#pragma once
// Easing curves: map the linear progress t of a tween (0 at its start, 1 at its end) to the
// fraction of the way from the start value to the end value.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Exactly 0 for t <= 0 and exactly 1 for t >= 1, so a tween starts and ends on its values.
// Back and Elastic overshoot in between.
float ApplyEase(Ease ease, float t);

}  // namespace engine

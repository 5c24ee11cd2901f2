#include "app/RunOptions.h"

#include <algorithm>
#include <cmath>

long RunOptions::FrameCount() const {
    if (frames) {
        return *frames;
    }
    if (soak) {
        return *soak;
    }
    // The tolerance keeps 2 s at 1/60 s from becoming 121 frames through rounding.
    const double count = std::ceil(seconds.value_or(kDefaultSeconds) / fixedDt - 1e-6);
    return std::max(1L, static_cast<long>(count));
}

#include "app/run/RunOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

long RunOptions::FrameCount() const {
    if (frames) {
        return *frames;
    }
    if (soak) {
        return *soak;
    }
    // The tolerance keeps 2 s at 1/60 s from becoming 121 frames through rounding.
    const double count = std::ceil(seconds.value_or(kDefaultSeconds) / fixedDt - 1e-6);
    // More frames than a long holds (--seconds 1e300) run as many as it holds, not one.
    constexpr long kMost = std::numeric_limits<long>::max();
    if (count >= static_cast<double>(kMost)) {
        return kMost;
    }
    return std::max(1L, static_cast<long>(count));
}

bool RunOptions::Gave(std::string_view flag) const {
    return std::find(given.begin(), given.end(), flag) != given.end();
}

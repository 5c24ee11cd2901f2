#include "engine/render/ResolutionScale.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kDown = 0.85f;
constexpr float kUp = 1.1f;
// Of the budget: frames that all make a 60 Hz refresh may try a finer scene (a step up that
// then misses it is taken back, and the next try waits longer).
constexpr float kSpare = 0.95f;
constexpr int kMostWindowsToRise = 48;
}  // namespace

ResolutionScale::ResolutionScale(float devicePixelRatio)
    : ResolutionScale(devicePixelRatio, Options{}) {}

ResolutionScale::ResolutionScale(float devicePixelRatio, Options options)
    : options_(options),
      cap_(std::clamp(options.maxPixelRatio / std::max(devicePixelRatio, 1.0f), options.minScale,
                      1.0f)),
      scale_(cap_) {}

float ResolutionScale::Add(float frameSeconds) {
    if (frameSeconds <= 0.0f || frameSeconds >= options_.hitchSeconds) {
        return scale_;
    }
    sum_ += frameSeconds;
    if (++frames_ < options_.window) {
        return scale_;
    }
    const float mean = sum_ / static_cast<float>(frames_);
    frames_ = 0;
    sum_ = 0.0f;
    const bool stepUpTaken = lastStepUp_;
    lastStepUp_ = false;
    if (mean > options_.budgetSeconds) {
        spareWindows_ = 0;
        if (stepUpTaken) {
            // The finer scene did not fit: wait longer before the next try.
            windowsToRise_ = std::min(windowsToRise_ * 2, kMostWindowsToRise);
        }
        scale_ = std::max(options_.minScale, scale_ * kDown);
    } else if (mean >= options_.budgetSeconds * kSpare || scale_ >= cap_) {
        spareWindows_ = 0;
    } else if (++spareWindows_ >= windowsToRise_) {
        spareWindows_ = 0;
        lastStepUp_ = true;
        scale_ = std::min(cap_, scale_ * kUp);
    }
    return scale_;
}

}  // namespace engine

#include "engine/motion/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/motion/TweenStorage.h"

namespace engine {
namespace {
// Frame times summed in floats land a hair before or after the duration; either way it is the end.
constexpr double kEndTolerance = 1e-5;
}  // namespace

TweenCore::TweenCore(float duration) : duration_(std::max(duration, 0.0f)) {}

TweenCore::~TweenCore() = default;

void* TweenCore::operator new(std::size_t size) {
    return TweenStorage::Take(size);
}

void TweenCore::operator delete(void* block, std::size_t size) noexcept {
    TweenStorage::Give(block, size);
}

void TweenCore::SetDelay(float seconds) {
    if (!locked()) {
        delay_ = std::max(seconds, 0.0f);
    }
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (!locked()) {
        loops_ = loops < 0 ? -1 : std::max(loops, 1);
        loopType_ = type;
    }
}

void TweenCore::SetRelative(bool relative) {
    if (!started_) {
        relative_ = relative;
    }
}

double TweenCore::span() const {
    if (loops_ < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

bool TweenCore::TargetLost() const {
    if (!target_) {
        return false;
    }
    const Object* o = Object::Find(target_);
    return !o || o->destroying();
}

void TweenCore::Fire(const Callback& fn) {
    if (fn) {
        // A copy, so that the callback may replace itself through a handle.
        Callback copy = fn;
        copy();
    }
}

float TweenCore::EasedFraction(long loop, double within) const {
    float f = duration_ > 0.0f ? static_cast<float>(within / duration_) : 1.0f;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        f = 1.0f - f;
    }
    return ApplyEase(ease_, f);
}

void TweenCore::Render(long loop, double within) {
    Apply(EasedFraction(loop, within));
}

bool TweenCore::EnsureStarted() {
    if (!started_) {
        started_ = true;
        Startup();
        Fire(onStart_);
    }
    return !done_;
}

bool TweenCore::Show(long loop, double within, bool end) {
    Render(loop, within);
    if (done_) {
        return false;
    }
    Fire(onUpdate_);
    if (done_) {
        return false;
    }
    const bool reached = end && !atEnd_;
    atEnd_ = end;
    return reached;
}

bool TweenCore::Goto(double t) {
    const double local = t - delay_;
    if (local < 0.0 && !started_) {
        return false;
    }
    if (!EnsureStarted()) {
        return false;
    }
    const double clamped = std::max(local, 0.0);
    if (loops_ > 0 && clamped >= static_cast<double>(duration_) * loops_ - kEndTolerance) {
        return Show(loops_ - 1, duration_, true);
    }
    if (duration_ <= 0.0f) {
        return Show(0, 0.0, false);
    }
    const long loop = static_cast<long>(std::floor(clamped / duration_));
    return Show(loop, clamped - static_cast<double>(loop) * duration_, false);
}

bool TweenCore::GotoEnd() {
    if (!EnsureStarted()) {
        return false;
    }
    return Show(loops_ < 0 ? 0 : loops_ - 1, duration_, true);
}

void TweenCore::Finish() {
    done_ = true;
    Fire(onComplete_);
}

void TweenCore::Kill(bool complete) {
    if (done_ || completing_ || nested_) {
        return;
    }
    if (complete && !TargetLost()) {
        completing_ = true;
        GotoEnd();
        completing_ = false;
        if (!done_) {
            Finish();
        }
        return;
    }
    done_ = true;
}

}  // namespace engine

#include "app/run/FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(double refreshRate, bool vsyncGranted)
    : period_(1.0 / (refreshRate > 0.0 ? refreshRate : kDefaultRate)), pacing_(!vsyncGranted) {}

void FramePacer::Restart() {
    hasDeadline_ = false;
    probed_ = 0;
}

double FramePacer::AfterFrame(double now) {
    if (!pacing_) {
        if (probed_ == 0) {
            probeStart_ = now;
        }
        if (++probed_ > kProbeFrames) {
            const double average = (now - probeStart_) / kProbeFrames;
            pacing_ = average < kTooFast * period_;
            probed_ = 0;
        }
        if (!pacing_) {
            return 0.0;
        }
    }
    // Deadlines one period apart; a frame that ran late moves them on instead of bringing a
    // burst of short frames to catch up.
    deadline_ = hasDeadline_ ? std::max(deadline_ + period_, now) : now;
    hasDeadline_ = true;
    return deadline_ - now;
}

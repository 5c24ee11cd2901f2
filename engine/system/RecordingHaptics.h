#pragma once
// A haptics back-end without a motor: keeps every pulse, for tests and headless runs, and
// forwards each one to an optional callback (the headless trace prints them).

#include <functional>
#include <vector>

#include "engine/system/Haptics.h"

namespace engine {

class RecordingHaptics : public Haptics {
public:
    void Pulse(HapticStyle style) override;

    const std::vector<HapticStyle>& pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

    std::function<void(HapticStyle)> onPulse;

private:
    std::vector<HapticStyle> pulses_;
};

}  // namespace engine

#include "engine/system/RecordingHaptics.h"

namespace engine {

void RecordingHaptics::Pulse(HapticStyle style) {
    pulses_.push_back(style);
    if (onPulse) {
        onPulse(style);
    }
}

}  // namespace engine
